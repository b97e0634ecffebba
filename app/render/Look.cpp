#include "app/render/Look.h"

#include "game/profile/Comfort.h"

namespace upmerge::render {

Look LookOf(const engine::World& world) {
  const ComfortSettings& comfort = Comfort::Of(world);
  return {comfort.theme == ComfortSettings::Night,
          comfort.blockPalette == ComfortSettings::ColourVisionSafe};
}

std::string LookTag(const Look& look) {
  return std::string(look.night ? "n" : "d") + (look.safeBlocks ? "s" : "c");
}

}  // namespace upmerge::render
