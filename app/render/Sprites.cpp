/*
 * Finds the painter for a sprite name and runs it, with a plain panel for names that have none.
 * Beside this it offers ways round painting: a flat colour for the dim, and for the rays a set of
 * pictures at fixed turns, from which the nearest is chosen by angle.
 */
#include "app/render/Sprites.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/render/SpriteTable.h"
#include "scenes/SpriteNames.h"

namespace upmerge::render {
namespace {

const SpriteTable& Table() {
  // Built on the first call and constant from then on.
  static const SpriteTable table = [] {
    SpriteTable t;
    AddUiSprites(t);
    AddIconSprites(t);
    AddBlockSprites(t);
    AddEffectSprites(t);
    return t;
  }();
  return table;
}

// The painter of a name: a named sprite, or a member of a numbered family.
std::optional<SpriteTable::Named> Find(const std::string& name) {
  const SpriteTable& table = Table();
  if (auto it = table.named.find(name); it != table.named.end()) return it->second;
  const size_t slash = name.rfind('/');
  // At most five digits may follow the slash, which keeps the number well within an int; a name
  // ending in the slash is refused.
  if (slash == std::string::npos || slash + 1 >= name.size() || name.size() - slash > 6) {
    return std::nullopt;
  }
  auto family = table.numbered.find(name.substr(0, slash + 1));
  if (family == table.numbered.end()) return std::nullopt;
  const std::string digits = name.substr(slash + 1);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int index = std::atoi(digits.c_str());
  if (family->second.count >= 0 && index >= family->second.count) return std::nullopt;
  // Captures the painter and index by value: "block/12" becomes a call of the "block/" painter
  // with 12.
  return [paint = family->second.paint, index](Painter& p, Lettering* lettering) {
    paint(p, lettering, index);
  };
}

}  // namespace

Painter PaintSprite(const std::string& name, int width, int height, Lettering* lettering,
                    const Look& look) {
  Painter painter(width, height, look);
  PaintSpriteOn(painter, name, lettering);
  return painter;
}

void PaintSpriteOn(Painter& painter, const std::string& name, Lettering* lettering) {
  if (auto paint = Find(name)) {
    (*paint)(painter, lettering);
  } else {
    PaintPlainPanel(painter);
  }
}

std::optional<engine::Color> PlainColour(const std::string& name, engine::Color tint) {
  if (name != sprites::kDim) return std::nullopt;
  // Black stays black under any tint, so only the tint's alpha counts: 0.5 gives 0.3.
  return engine::Color{0, 0, 0, tint.a * kDimAlpha};
}

std::optional<TurnedAhead> TurnedPainting(const std::string& sprite, const engine::Rect& rect,
                                          const engine::Affine& toPixel) {
  // Only a turn with an even scale: the screen's map flips y, so a turn has a == -d, b == c.
  const float scale = std::hypot(toPixel.a, toPixel.b);
  if (!TurnsAlways(sprite) || scale <= 0 || std::abs(toPixel.a + toPixel.d) > scale * 1e-3f ||
      std::abs(toPixel.b - toPixel.c) > scale * 1e-3f) {
    return std::nullopt;
  }
  const float degrees = std::atan2(-toPixel.b, toPixel.a) * 180.0f / 3.14159265f;
  const float period = 360.0f / kRaysBeams;
  // The second fmod brings negative angles into 0..30: -40 degrees becomes -10, then 20, and so
  // step 13.
  const float within = std::fmod(std::fmod(degrees, period) + period, period);
  // The remainder wraps the top end: 29.5 degrees rounds to step 20, which looks the same as step
  // 0.
  const int step = static_cast<int>(std::lround(within / kRaysStep)) % kRaysTurnings;
  const engine::Vec2 middle{(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2};
  const engine::Vec2 at = toPixel.Apply(middle);
  // The translation is solved so that `middle` still lands on `at` once the turn is dropped.
  return TurnedAhead{kRaysTurned + std::to_string(step),
                     {scale, 0, 0, -scale, at.x - scale * middle.x, at.y + scale * middle.y}};
}

// Pictures named here are also kept from DrawTurned's stored copies, which are keyed by angle.
bool TurnsAlways(const std::string& sprite) {
  return sprite == sprites::kRays;
}

std::vector<std::string> TurnedPaintings(const std::string& sprite) {
  std::vector<std::string> names;
  if (!TurnsAlways(sprite)) return names;
  // Must use the same prefix and count as TurnedPainting, so that each name it picks is listed
  // here.
  for (int k = 0; k < kRaysTurnings; ++k) names.push_back(kRaysTurned + std::to_string(k));
  return names;
}

bool IsKnownSprite(const std::string& name) {
  return Find(name).has_value();
}

}  // namespace upmerge::render
