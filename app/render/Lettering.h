#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widgets.h"

namespace upmerge::render {

// How a text is set: pixel height of the font, weight, outline, wrapping and line alignment.
struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  int outline = 0;    // > 0: the outline ring of this many pixels instead of the glyphs
  int wrapWidth = 0;  // break lines longer than this many pixels (outline aside); 0: only at breaks
  engine::TextAlign align = engine::TextAlign::Center;
  bool operator==(const TextStyle&) const = default;
};

// A written text as coverage, 0..255 per pixel, row-major, `width` pixels wide.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> coverage;
};

// What writes the texts that some sprites carry (combo digits, multiplier labels): the desktop's
// font or the browser's canvas.
class Lettering {
 public:
  virtual ~Lettering() = default;
  // The text as coverage; empty (0 x 0) for an empty text or when it cannot be written.
  virtual TextMask Write(const std::string& text, const TextStyle& style) = 0;
  // The width of the text's coverage as Write gives it, which a lettering that can measure
  // without writing gives for less.
  virtual int Width(const std::string& text, const TextStyle& style) {
    return Write(text, style).width;
  }
};

}  // namespace upmerge::render
