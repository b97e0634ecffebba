/*
 * Assembles one block as an object tree: the face picture and BlockItem sit on the root, and the
 * number, crown and two frame animations are its children. The builders return the pieces that
 * BlockItem then holds, and the animations and crown start inactive. Preview and board blocks
 * differ in the isHintBlock flag and in the button that passes a tap to BlockItem.
 */
#include "scenes/BlockPiece.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/fx/PlayFrameAni.h"
#include "scenes/SpriteNames.h"

namespace scenes {
namespace {

constexpr float kBlockSize = 180;
constexpr float kSparkleSize = 0.55f;    // over the block's side
constexpr float kSparkleOffset = 0.36f;  // from the middle towards the top-right corner

engine::Image* AddPicture(engine::GameObject* obj, const std::string& sprite) {
  auto* image = obj->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

// The sprite names Name(0) to Name(Count - 1), made once: every block piece holds the same lists.
template <std::string (*Name)(int), int Count>
const std::vector<std::string>& Names() {
  // A separate static for each Name and Count pair, filled on the first call; with Count 3 it
  // would hold Name(0), Name(1) and Name(2).
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (int i = 0; i < Count; ++i) list.push_back(Name(i));
    return list;
  }();
  return names;
}

// The list must not be empty, because its first frame becomes the picture shown before any
// playing.
engine::GameObject* BuildFrameAni(engine::World& world, engine::GameObject* parent,
                                  const char* name, const std::vector<std::string>& frames) {
  engine::GameObject* obj = world.CreateObject(name, parent);
  obj->sizeDelta = {kBlockSize, kBlockSize};
  auto* ani = obj->AddComponent<PlayFrameAni>();
  ani->aniImg = AddPicture(obj, frames.front());
  ani->frameSprList = frames;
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
  // The centre lies 82 above the block's middle (90 - 8), so the 52 high crown spans 56 to 108 and
  // stands 18 above the top edge at 90.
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
  block->blockSprList = Names<sprites::BlockFace, sprites::kBlockFaceCount>();
  block->numberText = BuildNumberText(world, obj);
  block->crown = BuildCrown(world, obj);
  block->blockAni = BuildFrameAni(world, obj, "blockAni",
                                  Names<sprites::HammerHitFrame, sprites::kHammerHitFrames>());
  // The sparkle of a block picked for a swap sits on its corner, clear of the number.
  block->starAni =
      BuildFrameAni(world, obj, "starAni", Names<sprites::StarFrame, sprites::kStarFrames>());
  // Replaces the centred, full-block layout from BuildFrameAni: the centre moves to 64.8 on both
  // axes and the side shrinks to 99, so the picture starts 15.3 right of and above the middle.
  block->starAni->localPosition = {kBlockSize * kSparkleOffset, kBlockSize * kSparkleOffset, 0};
  block->starAni->sizeDelta = {kBlockSize * kSparkleSize, kBlockSize * kSparkleSize};
  if (!isHintBlock) {
    auto* button = obj->AddComponent<engine::Button>();
    button->onClick.Subscribe(block, [block] { block->OnPointClick(); });
  }
  // Comes after the face list, label and crown are assigned, so the block has its parts when it is
  // given its starting number.
  block->ChangeNumber(block->numberCnt);
  return obj;
}

}  // namespace scenes
