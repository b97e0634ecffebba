#pragma once

#include <cstdint>
#include <vector>

#include "app/render/Letterbox.h"
#include "app/render/Look.h"
#include "engine/ui/DrawList.h"

namespace upmerge::render {

// A fingerprint of everything a frame shows: equal for frames that look the same, so that a
// window can skip drawing a frame identical to the one on screen. `look`: the look it is drawn in.
uint64_t FrameSignature(const std::vector<engine::ui::DrawCommand>& commands,
                        const Viewport& viewport, const Look& look);
// A fingerprint of one command: equal for commands that draw the same.
uint64_t CommandSignature(const engine::ui::DrawCommand& command);

}  // namespace upmerge::render
