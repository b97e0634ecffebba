#pragma once

#include <memory>
#include <string>

#include "app/render/Lettering.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace upmerge::render {

// A TrueType font (SDL2_ttf) that renders UTF-8 text white on transparent, to be tinted.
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

 private:
  explicit Font(TTF_Font* font) : font_(font) {}
  void SetStyle(const TextStyle& style, int outline);
  TTF_Font* font_;
};

}  // namespace upmerge::render
