/*
 * Shows one block's value as text, picture and crown, and turns a tap into an event carrying
 * blockId. Values pass through ChangeNumber, which stores the number before redrawing, since the
 * picture and the crown are worked out from the stored one. The crown also follows the profile's
 * highest value through a subscription held while the component is enabled. A hint block takes no
 * part in the crown, the subscription or the taps.
 */
#include "game/board/BlockItem.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockFace.h"
#include "game/fx/PlayFrameAni.h"
#include "game/profile/UserManager.h"

BlockItem* BlockItem::Of(const engine::GameObject* obj) {
  return obj ? obj->GetComponent<BlockItem>() : nullptr;
}

void BlockItem::ChangeNumber(float cnt) {
  numberCnt = cnt;
  if (numberText) numberText->text = UserManager::GetSize(cnt);
  auto* face = gameObject()->GetComponent<engine::Image>();
  const auto faces = static_cast<int32_t>(blockSprList.size());
  if (face && faces > 0) {
    // The index wraps round the list: with 3 pictures, 2 gives 0, 8 gives 2 and 16 gives 0 again.
    // An empty list must not get here, as it would divide by zero.
    face->sprite = blockSprList[static_cast<size_t>(BlockFaceIndex(numberCnt, faces))];
  }
  RefreshCrown();
}

void BlockItem::ChangeGoldRate(int32_t rate) {
  ChangeNumber(numberCnt * static_cast<float>(rate));
}

void BlockItem::InitInfo(engine::Vec2 info, float cnt) {
  blockInfo = info;
  ChangeNumber(cnt);
}

void BlockItem::Move2Pos(engine::Vec2 pos, float moveTime) {
  world().tweens().Kill(gameObject());
  world().tweens().Move(gameObject(), {pos.x, pos.y, 0}, moveTime);
}

void BlockItem::Move2Pos(float posY, float moveTime) {
  world().tweens().Kill(gameObject());
  world().tweens().MoveY(gameObject(), posY, moveTime);
}

void BlockItem::HideStarAni() {
  if (starAni) starAni->SetActive(false);
}

void BlockItem::HideBlockAni() {
  if (blockAni) blockAni->SetActive(false);
}

void BlockItem::ShowHit() {
  auto* ani = blockAni ? blockAni->GetComponent<PlayFrameAni>() : nullptr;
  if (ani) ani->ShowNoLoop(nullptr);
}

void BlockItem::ShowStar(bool once) {
  auto* star = starAni ? starAni->GetComponent<PlayFrameAni>() : nullptr;
  if (!star) return;
  if (once) {
    star->ShowNoLoop(nullptr);
  } else {
    star->ShowAni(nullptr);
  }
}

void BlockItem::SetTakesTaps(bool takesTaps) {
  if (auto* face = gameObject()->GetComponent<engine::Image>()) face->raycastTarget = takesTaps;
}

// A board block is made on the game screen, whose profile wakes before it.
void BlockItem::OnEnable() {
  // isHintBlock must not change while enabled, or OnDisable would skip the matching unsubscribe
  // and leave a callback holding this object.
  if (isHintBlock) return;
  UserManager& user = engine::Need(UserManager::Ins);
  user.OnChangeHighBlockEvent.Subscribe(this, [this] { RefreshCrown(); });
}

// The highest value may have changed between the block's placing and its first frame.
void BlockItem::Start() {
  RefreshCrown();
}

void BlockItem::OnDisable() {
  if (isHintBlock) return;
  if (UserManager* user =
          engine::Seek(UserManager::Ins, world(), "BlockItem.OnDisable: no UserManager")) {
    user->OnChangeHighBlockEvent.Unsubscribe(this);
  }
}

void BlockItem::RefreshCrown() {
  if (isHintBlock || !crown) return;
  // Equality, not rank on the board: several blocks can wear the crown at once.
  crown->SetActive(numberCnt == engine::Need(UserManager::Ins).curGameHighestNumber);
}

void BlockItem::OnPointClick() {
  if (!isHintBlock) OnTapEvent.Raise(blockId);
}
