#pragma once

#include "app/render/Painter.h"

namespace upmerge::render {

// The game's icon, `size` x `size` pixels, painted like the sprites (no font, no SDL): a road
// of the board on the game's gradient, a block flying up it to merge with its twin. The desktop
// entry's icons, the window's icon and the page's icons are all this picture; `ToRgba()` gives
// its pixels. It reads at 16 pixels and stays crisp at 512.
Painter PaintAppIcon(int size);

}  // namespace upmerge::render
