#include "scenes/BlockPiece.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/fx/PlayFrameAni.h"
#include "scenes/SpriteNames.h"

namespace scenes {
namespace {

constexpr float kBlockSize = 180;

engine::Image* AddPicture(engine::GameObject* obj, const std::string& sprite) {
  auto* image = obj->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

engine::GameObject* BuildFrameAni(engine::World& world, engine::GameObject* parent,
                                  const char* name, std::string (*frame)(int), int frames) {
  engine::GameObject* obj = world.CreateObject(name, parent);
  obj->sizeDelta = {kBlockSize, kBlockSize};
  auto* ani = obj->AddComponent<PlayFrameAni>();
  ani->aniImg = AddPicture(obj, frame(0));
  for (int i = 0; i < frames; ++i) ani->frameSprList.push_back(frame(i));
  obj->SetActive(false);
  return obj;
}

engine::Text* BuildNumberText(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* obj = world.CreateObject("numberText", parent);
  obj->sizeDelta = {kBlockSize - 10, 90};
  auto* text = obj->AddComponent<engine::Text>();
  text->fontSize = 60;
  text->bold = true;
  auto* outline = obj->AddComponent<engine::Outline>();
  outline->effectColor = engine::Rgba(60, 40, 20, 0.8f);
  return text;
}

engine::GameObject* BuildCrown(engine::World& world, engine::GameObject* parent) {
  engine::GameObject* obj = world.CreateObject("crown", parent);
  obj->sizeDelta = {72, 52};
  obj->localPosition = {0, kBlockSize / 2 - 8, 0};
  AddPicture(obj, sprites::kIconCrown);
  obj->SetActive(false);
  return obj;
}

}  // namespace

engine::GameObject* BuildBlockPiece(engine::World& world, engine::GameObject* parent,
                                    bool isHintBlock) {
  engine::GameObject* obj = world.CreateObject("Block", parent);
  obj->sizeDelta = {kBlockSize, kBlockSize};
  AddPicture(obj, sprites::BlockFace(0));
  auto* block = obj->AddComponent<BlockItem>();
  block->isHintBlock = isHintBlock;
  for (int k = 0; k < sprites::kBlockFaceCount; ++k) {
    block->blockSprList.push_back(sprites::BlockFace(k));
  }
  block->numberText = BuildNumberText(world, obj);
  block->crown = BuildCrown(world, obj);
  block->blockAni =
      BuildFrameAni(world, obj, "blockAni", sprites::HammerHitFrame, sprites::kHammerHitFrames);
  block->starAni = BuildFrameAni(world, obj, "starAni", sprites::StarFrame, sprites::kStarFrames);
  if (!isHintBlock) {
    auto* button = obj->AddComponent<engine::Button>();
    button->onClick.Subscribe(block, [block] { block->OnPointClick(); });
  }
  block->ChangeNumber(block->numberCnt);
  return obj;
}

}  // namespace scenes
