#pragma once

#include <cstdint>

// The functions that the page's script (library.js) gives the program: the canvas, the
// sprites' offscreen canvases, text, sound, storage and the page itself. Texts cross as UTF-8;
// a text or buffer that the script returns is the caller's to free().
extern "C" {

// Brings the canvas's pixel size up to date with its size on the page and the device pixel
// ratio; writes the width and height in pixels and the pixels per CSS pixel into `out`.
// Returns 1 when the pixel size changed (the canvas was cleared).
int upmerge_canvas_measure(float* out);
// Starts a frame: fills the whole canvas with the letterbox colour, then clips to the viewport.
void upmerge_canvas_begin(float r, float g, float b, int x, int y, int width, int height);
void upmerge_canvas_end();

// Writes `rows` rows of RGBA pixels (straight alpha) from row `y` on into the offscreen canvas
// with `id`, width x height pixels, made on its first rows.
void upmerge_sprite_rows(int id, int width, int height, int y, int rows, const uint8_t* rgba);
void upmerge_sprite_delete(int id);
// Draws sprite `id` (0: a plain colour) as the unit square mapped by (a b c d e f), tinted by
// the colour and clipped to `clipCount` points of triangles in the same unit square (none: the
// whole square).
void upmerge_draw_image(int id, float a, float b, float c, float d, float e, float f, float r,
                        float g, float bl, float alpha, const float* clip, int clipCount);
// Writes `text`, broken into lines at its line breaks, into the box (x0, y0)-(x1, y1) of the
// frame (a b c d e f), in pixels with y down: each line aligned across (0 left, 1 centre,
// 2 right), the block centred up and down. `style` holds the pixel size, bold (0/1), the fill
// colour (4), the outline's width in pixels (0: none) and its colour (4).
void upmerge_draw_text(const char* text, float a, float b, float c, float d, float e, float f,
                       float x0, float y0, float x1, float y1, int align, const float* style);
// Writes `text` as upmerge_draw_text would write it into a canvas of its own, ahead of its first
// drawing, when it would be kept written; whether it wrote one.
int upmerge_text_ahead(const char* text, float a, float b, float c, float d, float e, float f,
                       float x0, float y0, float x1, float y1, int align, const float* style);
// The width in pixels of `text` on one line.
int upmerge_text_width(const char* text, int pixelSize, int bold);
// The text white on transparent, as one coverage byte a pixel: `outline` > 0 gives the ring of
// that many pixels around the glyphs instead. Writes width and height into `size`; null for an
// empty text.
uint8_t* upmerge_text_mask(const char* text, int pixelSize, int bold, int outline, int* size);

// Opens the page's sound output; returns the sample rate to make clips at, 0 when the browser
// has no sound. Sound starts with the player's first tap.
int upmerge_audio_open();
void upmerge_audio_clip(int id, const int16_t* samples, int count);
void upmerge_audio_play(int id, float volume);

// The page's stored entries whose key starts with `prefix`, as a JSON object of the keys
// without the prefix and their stored texts; null when the storage cannot be reached.
char* upmerge_storage_entries(const char* prefix);
// Writes or removes one entry; 0 when the storage refuses (full, blocked).
int upmerge_storage_write(const char* key, const char* value);
int upmerge_storage_remove(const char* key);

// A line of the game's log (`error` 1 for an error): the page keeps the last ones and writes
// errors to the browser's console.
void upmerge_page_log(int error, const char* line);
// The browser's language tag (navigator.language), "" when it gives none.
char* upmerge_page_language();
// Whether the browser asks for a dark colour scheme, and for reduced motion.
int upmerge_page_prefers_dark();
int upmerge_page_prefers_reduced_motion();
// The game's theme is `theme` (0 Day, 1 Night): the page around the canvas follows.
void upmerge_page_show_theme(int theme);
// Whether the browser believes it is online.
int upmerge_page_online();
// Whether the game still plays in this tab: 0 once another tab has taken it over (the page
// then drops every storage write).
int upmerge_page_in_play();
// The game speaks `language` (0 English, 1 Chinese, 2 Japanese): the page follows.
void upmerge_page_show_language(int language);
// Shows one of the page's notices: "ended". (That progress is not kept, the game itself shows.)
void upmerge_page_notice(const char* which);
// Marks the first frame shown with the game taking input.
void upmerge_page_first_frame();
}
