#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/render/Painter.h"

namespace upmerge::render {

class Lettering;

// The painters of the sprites by name, and of the numbered families ("block/<k>") by prefix.
struct SpriteTable {
  using Named = std::function<void(Painter&, Lettering*)>;
  using Numbered = std::function<void(Painter&, Lettering*, int index)>;
  struct Family {
    Numbered paint;
    int count;  // indices 0..count-1; -1 for no limit
  };
  std::map<std::string, Named> named;
  std::map<std::string, Family> numbered;  // keyed by the prefix, with its trailing '/'
};

// How dark the dim behind dialogs is: black at this alpha all over.
inline constexpr float kDimAlpha = 0.6f;
// The rays' beams, and the rays painted turned ahead: "rays-turned/<k>" turned by k steps,
// every turning of a twelfth of a turn, within which the rays look the same.
inline constexpr int kRaysBeams = 12;
inline constexpr float kRaysStep = 1.5f;  // degrees
inline constexpr int kRaysTurnings = 20;
inline constexpr const char* kRaysTurned = "rays-turned/";

void AddUiSprites(SpriteTable& table);
void AddIconSprites(SpriteTable& table);
void AddBlockSprites(SpriteTable& table);
void AddEffectSprites(SpriteTable& table);
// The sprite of an unknown name.
void PaintPlainPanel(Painter& p);

}  // namespace upmerge::render
