#include "scenes/Wordmark.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/fx/AutoMove.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr const char* kLetters[] = {"U", "p", "m", "e", "r", "g", "e"};
constexpr int kLetterCount = sprites::kWordmarkTiles;
constexpr float kGap = 1.06f;    // tile pitch over tile side
constexpr float kTilt = 5;       // degrees, alternating
constexpr float kBounce = 0.1f;  // vertical offset of every other tile, over the tile side
constexpr float kLetterOutline = 0.7f;
constexpr float kBobSpeed = 1.6f;    // radians per second
constexpr float kBobHeight = 0.06f;  // over the tile side

}  // namespace

engine::GameObject* BuildWordmark(engine::World& world, engine::GameObject* parent,
                                  engine::Vec3 pos, float tile) {
  engine::GameObject* logo =
      ui::Node(world, parent, "Logo", pos, {tile * kGap * kLetterCount, tile});
  auto* bob = logo->AddComponent<AutoMove>();  // the name floats gently
  bob->speed = kBobSpeed;
  bob->amplitude = tile * kBobHeight;
  const float first = -tile * kGap * (kLetterCount - 1) / 2;
  for (int i = 0; i < kLetterCount; ++i) {
    const float up = i % 2 == 0 ? tile * kBounce : -tile * kBounce;
    engine::GameObject* face =
        ui::Picture(world, logo, "Letter" + std::to_string(i), sprites::WordmarkTile(i),
                    {first + tile * kGap * static_cast<float>(i), up, 0}, {tile, tile})
            ->gameObject();
    face->localEulerAngles = {0, 0, i % 2 == 0 ? kTilt : -kTilt};
    engine::Text* letter =
        ui::Label(world, face, "Text", {0, tile * 0.04f, 0}, {tile, tile}, tile * 0.62f);
    letter->text = kLetters[i];
    // A firmer outline than other labels': the letters stay legible on the palest faces.
    letter->gameObject()->GetComponent<engine::Outline>()->effectColor.a = kLetterOutline;
  }
  return logo;
}

}  // namespace scenes
