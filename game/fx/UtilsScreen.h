#pragma once

namespace engine {
class World;
}

// Measurements of the device's screen for fitting the interface to it.
namespace Utils {

// The design size of the screens, in units.
inline constexpr float DesignWidth = 1334;
inline constexpr float DesightHeight = 750;

// The width-or-height matching weight for interface scaling: 0 matches the width (a screen
// narrower than the design), 1 the height. Worked out on the first call in a world and kept for
// the world's life, whatever the screen does afterwards.
float GetMatchSceenAdjustor(const engine::World& world);
// The width and height of the screen's safe area, in pixels.
void GetSaveArea(const engine::World& world, float& w, float& h);

}  // namespace Utils
