/*
 * Keeps the comfort settings in the world's state and writes each change through to the
 * preferences store. Load fills that state from the stored keys and the device's preferences, and
 * Set changes one field of it. The getters read the same state, so a change holds from the next
 * read on.
 */
#include "game/profile/Comfort.h"

#include <string>

#include "engine/Prefs.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "game/profile/StoreWrite.h"

namespace Comfort {
namespace {

ComfortSettings& Settings(const engine::World& world) {
  return world.State<ComfortSettings>();
}

// Null for a key that names no setting; Set relies on this to leave both the world and the store
// untouched.
int32_t* Field(ComfortSettings& s, const std::string& key) {
  if (key == kThemeKey) return &s.theme;
  if (key == kBlockPaletteKey) return &s.blockPalette;
  if (key == kReduceMotionKey) return &s.reduceMotion;
  if (key == kBestRoadHintKey) return &s.bestRoadHint;
  return nullptr;
}

// A stored choice, or the device's preference while nothing is stored.
int32_t Read(const engine::PrefsStore& store, const char* key, bool devicePrefers) {
  // The device's answer is not written to the store, so a key never set follows the device afresh
  // at each load.
  if (!store.HasKey(key)) return devicePrefers ? 1 : 0;
  return store.GetInt(key, 0) == 1 ? 1 : 0;
}

}  // namespace

const ComfortSettings& Of(const engine::World& world) {
  return Settings(world);
}

bool MotionReduced(const engine::World& world) {
  return Of(world).reduceMotion == ComfortSettings::ReducedMotion;
}

bool BestRoadHinted(const engine::World& world) {
  return Of(world).bestRoadHint == ComfortSettings::HintOn;
}

void Load(engine::World& world) {
  const engine::PrefsStore& store = *world.services().prefs;
  const engine::DeviceServices& device = *world.services().device;
  ComfortSettings& s = Settings(world);
  s.theme = Read(store, kThemeKey, device.PrefersDarkScheme());
  s.blockPalette = Read(store, kBlockPaletteKey, false);
  s.reduceMotion = Read(store, kReduceMotionKey, device.PrefersReducedMotion());
  s.bestRoadHint = Read(store, kBestRoadHintKey, false);
}

void Set(engine::World& world, const char* key, int32_t value) {
  int32_t* field = Field(Settings(world), key);
  if (!field) return;
  *field = value == 1 ? 1 : 0;
  Utils::StoreInt(*world.services().prefs, key, *field);
}

}  // namespace Comfort
