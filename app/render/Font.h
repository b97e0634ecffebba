#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/render/Lettering.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace upmerge::render {

// A TrueType font (SDL2_ttf) that renders UTF-8 text white on transparent, to be tinted. Each
// style (size, weight, outline) is set on a face of its own, kept while it is used: a face set
// to another style forgets the glyphs it has rasterised, so one face shared by the labels of a
// screen would rasterise every glyph of every label again.
class Font : public Lettering {
 public:
  // Opens a font file; null with `error` set when it cannot be opened.
  static std::unique_ptr<Font> Open(const std::string& path, std::string& error);
  // Opens the game's font from the usual font folders.
  static std::unique_ptr<Font> OpenDefault(std::string& error);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // A new surface with the text; null for an empty text or when rendering fails.
  SDL_Surface* Render(const std::string& text, const TextStyle& style);
  // The width in pixels of a text set on one line (outline aside).
  int Measure(const std::string& text, const TextStyle& style);
  // The same as coverage, for painting on a Painter.
  TextMask Write(const std::string& text, const TextStyle& style) override;
  // Measured, for a text of one line without an outline; written otherwise.
  int Width(const std::string& text, const TextStyle& style) override;
  // Loads the glyphs that rendering `text` in `style` needs, for about `ms` milliseconds (at
  // least one glyph), so that its rendering later costs little more than blending them: a long
  // text's glyphs, an outline's above all, take milliseconds to load. Whether all are loaded
  // with time left to render the text now: none loaded by this call, or in half of `ms`.
  bool Ready(const std::string& text, const TextStyle& style, double ms);

 private:
  struct Face {
    int size = 0;
    bool bold = false;
    int outline = 0;
    TTF_Font* font = nullptr;
    uint64_t used = 0;   // when it was last asked for
    std::string loaded;  // the characters whose glyphs it has loaded (Ready), one after another
  };
  Font(void* file, size_t size) : file_(file), fileSize_(size) {}
  // A face read from the font file's bytes.
  TTF_Font* OpenFace(int size) const;
  // The face set to `style` with an outline of `outline` pixels.
  Face& FaceFor(const TextStyle& style, int outline);
  void SetStyle(TTF_Font* font, const Face& face);
  // The font file's bytes, read once, which every face reads its glyphs from: a face opened on
  // the file reads them through it, glyph by glyph, several times slower.
  void* file_;
  size_t fileSize_;
  Face shared_;  // the face opened first, set to any style when no other face opens
  std::vector<Face> faces_;
  uint64_t uses_ = 0;
};

}  // namespace upmerge::render
