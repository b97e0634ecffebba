#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widgets.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace upmerge::render {

// How a text is set: pixel height of the font, weight, outline, wrapping and line alignment.
struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  int outline = 0;    // > 0: the outline ring of this many pixels instead of the glyphs
  int wrapWidth = 0;  // wrap lines longer than this many pixels; 0 wraps only at line breaks
  engine::TextAlign align = engine::TextAlign::Center;
};

// A TrueType font (SDL2_ttf) that renders UTF-8 text white on transparent, to be tinted.
class Font {
 public:
  // Opens a font file; null with `error` set when it cannot be opened.
  static std::unique_ptr<Font> Open(const std::string& path, std::string& error);
  // Opens the game's font from the usual font folders.
  static std::unique_ptr<Font> OpenDefault(std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // A new surface with the text; null for an empty text or when rendering fails.
  SDL_Surface* Render(const std::string& text, const TextStyle& style);

 private:
  explicit Font(TTF_Font* font) : font_(font) {}
  TTF_Font* font_;
};

}  // namespace upmerge::render
