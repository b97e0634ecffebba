/*
 * Has the page draw a text and copies the coverage it returns into a mask. Empty text, a size of
 * zero or less, or no buffer gives an empty mask.
 */
#include "app/web/CanvasLettering.h"

#include <cstdlib>

#include "app/web/PageApi.h"

namespace upmerge::web {

render::TextMask CanvasLettering::Write(const std::string& text, const render::TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return {};
  int size[2] = {0, 0};
  uint8_t* coverage =
      upmerge_text_mask(text.c_str(), style.pixelSize, style.bold ? 1 : 0, style.outline, size);
  if (!coverage) return {};
  render::TextMask mask{size[0], size[1], {}};
  // The cast makes the multiplication run in size_t, not int.
  mask.coverage.assign(coverage, coverage + static_cast<size_t>(size[0]) * size[1]);
  std::free(coverage);
  return mask;
}

}  // namespace upmerge::web
