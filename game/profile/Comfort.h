#pragma once

#include <cstdint>

namespace engine {
class World;
}  // namespace engine

// The player's comfort settings: the interface's theme, the block colours, the amount of motion
// and the best-road hint. Each is stored at once as an int under its key, 0 being the game's first
// look; a key not stored yet follows what the device prefers. They hold for the whole run, so they
// live in the world, where the frontends read them to draw.
struct ComfortSettings {
  static constexpr int32_t Day = 0, Night = 1;
  static constexpr int32_t Standard = 0, ColourVisionSafe = 1;
  static constexpr int32_t FullMotion = 0, ReducedMotion = 1;
  static constexpr int32_t HintOff = 0, HintOn = 1;

  int32_t theme = Day;
  int32_t blockPalette = Standard;
  int32_t reduceMotion = FullMotion;
  int32_t bestRoadHint = HintOff;

  bool operator==(const ComfortSettings&) const = default;
};

namespace Comfort {

inline constexpr const char* kThemeKey = "theme";
inline constexpr const char* kBlockPaletteKey = "blockPalette";
inline constexpr const char* kReduceMotionKey = "reduceMotion";
inline constexpr const char* kBestRoadHintKey = "bestRoadHint";

// The settings in force in `world` (the first look until they are loaded).
const ComfortSettings& Of(const engine::World& world);
bool MotionReduced(const engine::World& world);
bool BestRoadHinted(const engine::World& world);
// Reads the keys into the world. A value that no game writes reads as 0.
void Load(engine::World& world);
// Sets the setting stored under `key` to `value` (0 or 1) and stores it at once.
void Set(engine::World& world, const char* key, int32_t value);

}  // namespace Comfort
