#pragma once

#include "app/render/Lettering.h"

namespace upmerge::web {

// The sprites' lettering written by the page's canvas, in the page's font.
class CanvasLettering : public render::Lettering {
 public:
  render::TextMask Write(const std::string& text, const render::TextStyle& style) override;
};

}  // namespace upmerge::web
