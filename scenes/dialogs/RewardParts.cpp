/*
 * Supplies the shared parts of the reward dialogs, each built under a parent that the caller
 * gives. The parts set up looks and motion only; what a label says or a piece shows is left to the
 * caller, who gets the object back for that.
 */
#include "scenes/dialogs/RewardParts.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/config/UIWordItem.h"
#include "game/fx/AutoMove.h"
#include "game/fx/AutoRotate.h"
#include "scenes/BlockPiece.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes::reward {

engine::GameObject* Glow(engine::World& world, engine::GameObject* parent, const std::string& name,
                         engine::Vec3 pos, float size) {
  // The glow and the rays are painted in their warm colours.
  engine::Image* glow = ui::Picture(world, parent, name, sprites::kGlowWarm, pos, {size, size});
  // The rays are a child of the glow, so they turn alone, yet follow when the returned glow is
  // moved or hidden.
  ui::Picture(world, glow->gameObject(), "Rays", sprites::kRays, {0, 0, 0}, {size, size})
      ->gameObject()
      ->AddComponent<AutoRotate>();
  return glow->gameObject();
}

engine::Text* DiamondPrize(engine::World& world, engine::GameObject* parent, engine::Vec3 pos) {
  // `pos` is the middle of the whole group: the glow and diamond sit 50 above it and the amount 75
  // below. The glow comes first so that it lies behind the diamond.
  Glow(world, parent, "Glow", {pos.x, pos.y + 50, 0}, 320);
  ui::Picture(world, parent, "Diamond", sprites::kIconDiamond, {pos.x, pos.y + 50, 0}, {150, 150})
      ->gameObject()
      ->AddComponent<AutoMove>()
      ->amplitude = 8;
  return ui::Label(world, parent, "hintText", {pos.x, pos.y - 75, 0}, {360, 90}, 72,
                   engine::TextAlign::Center, ui::kInk);
}

engine::Text* AdvertButton(engine::World& world, engine::GameObject* parent,
                           const std::string& name, engine::Vec3 pos, engine::Vec2 size,
                           const engine::Component* owner, std::function<void()> onClick) {
  engine::Button* button =
      ui::Button(world, parent, name, sprites::kButtonGreen, pos, size, owner, std::move(onClick));
  const float icon = size.y * 0.5f;
  // Sizes follow the button. At 440 by 124 the icon is 62 wide and spans -192 to -130, while the
  // caption spans -122 to 212, leaving 8 units between them.
  ui::Picture(world, button->gameObject(), "Video", sprites::kIconVideo,
              {-size.x / 2 + icon * 0.5f + 28, 2, 0}, {icon, icon});
  return ui::Label(world, button->gameObject(), "Caption", {icon * 0.5f + 14, 2, 0},
                   {size.x - icon - 44, size.y - 10}, size.y * 0.38f);
}

void ShowWord(engine::Text* label, int wordId) {
  // Adds a component on each call, so call it once per label.
  label->gameObject()->AddComponent<UIWordItem>()->wordId = wordId;
}

std::vector<engine::GameObject*> BlockRow(engine::World& world, engine::GameObject* parent,
                                          const std::vector<PiecePlace>& places) {
  std::vector<engine::GameObject*> pieces;
  for (const PiecePlace& place : places) {
    engine::GameObject* piece = BuildBlockPiece(world, parent, true);
    // The size before the push is the piece's index, so names and results follow the order of
    // `places`; an empty list gives an empty row.
    piece->SetName("Block" + std::to_string(pieces.size()));
    piece->localPosition = place.pos;
    piece->localScale = {place.scale, place.scale, 1};
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace scenes::reward
