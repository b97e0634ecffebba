#include "game/board/BlockItem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockFace.h"
#include "game/board/GameManager.h"
#include "game/fx/PlayFrameAni.h"
#include "game/profile/UserManager.h"

namespace {

constexpr float kBelowAreaRemoveDelay = 0.5f;

}  // namespace

BlockItem* BlockItem::Of(const engine::GameObject* obj) {
  return obj ? obj->GetComponent<BlockItem>() : nullptr;
}

void BlockItem::ChangeNumber(float cnt) {
  numberCnt = cnt;
  if (numberText) numberText->text = UserManager::GetSize(cnt);
  auto* face = gameObject()->GetComponent<engine::Image>();
  const auto faces = static_cast<int32_t>(blockSprList.size());
  if (face && faces > 0) {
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

// A board block is made on the game screen, whose board and profile wake before it.
void BlockItem::OnEnable() {
  if (isHintBlock) return;
  GameManager& board = engine::Need(GameManager::Ins);
  board.OnUseItemEvent.Subscribe(this, [this](int32_t itemID) { OnItemChange(itemID, true); });
  board.OnUseItemOverEvent.Subscribe(this,
                                     [this](int32_t itemID, bool) { OnItemChange(itemID, false); });
  board.OnNewGameEvent.Subscribe(this, [this] { gameObject()->DestroyImmediate(); });
  SetTakesTaps(board.curUsingItemId > 0);  // one placed while an item is in use can be picked
  UserManager& user = engine::Need(UserManager::Ins);
  user.OnChangeHighBlockEvent.Subscribe(this, [this] { RefreshCrown(); });
  user.OnChangeBlockAreaEvent.Subscribe(this, [this] { OnChangeBlockAreaEvent(); });
}

// The highest value may have changed between the block's placing and its first frame.
void BlockItem::Start() {
  RefreshCrown();
}

void BlockItem::OnDisable() {
  if (isHintBlock) return;
  if (GameManager* board =
          engine::Seek(GameManager::Ins, world(), "BlockItem.OnDisable: no GameManager")) {
    board->OnUseItemEvent.Unsubscribe(this);
    board->OnUseItemOverEvent.Unsubscribe(this);
    board->OnNewGameEvent.Unsubscribe(this);
  }
  if (UserManager* user =
          engine::Seek(UserManager::Ins, world(), "BlockItem.OnDisable: no UserManager")) {
    user->OnChangeHighBlockEvent.Unsubscribe(this);
    user->OnChangeBlockAreaEvent.Unsubscribe(this);
  }
}

void BlockItem::RefreshCrown() {
  if (isHintBlock || !crown) return;
  crown->SetActive(numberCnt == engine::Need(UserManager::Ins).curGameHighestNumber);
}

// A new item use starts with no block picked, and an ended one leaves none picked: the star
// goes, except on a second pick whose swap is still to come (that block is held).
void BlockItem::OnItemChange(int32_t itemID, bool inUse) {
  if (itemID <= 0) return;
  SetTakesTaps(inUse);
  if (!engine::Need(GameManager::Ins).IsMoving(*this)) HideStarAni();
}

void BlockItem::SetTakesTaps(bool takesTaps) {
  if (auto* face = gameObject()->GetComponent<engine::Image>()) face->raycastTarget = takesTaps;
}

void BlockItem::OnChangeBlockAreaEvent() {
  if (numberCnt >= std::ldexp(1.0f, engine::Need(UserManager::Ins).baseNumberPowCnt)) return;
  engine::Need(GameManager::Ins).DestroyOneBlockLater(gameObject(), kBelowAreaRemoveDelay);
}

// Items act only on blocks at rest: a block that flies, shifts, is being absorbed or is struck
// cannot be picked, so no item is paid for on a block that is about to change or vanish.
void BlockItem::OnPointClick() {
  if (isHintBlock) return;
  GameManager& board = engine::Need(GameManager::Ins);
  if (board.IsMoving(*this)) return;
  if (board.curUsingItemId == 1) {
    HammerTap(board);
  } else if (board.curUsingItemId == 2) {
    ChangeTap(board);
  }
}

void BlockItem::HammerTap(GameManager& board) {
  UserManager& user = engine::Need(UserManager::Ins);
  if (!user.ChangeDiamond(-user.NeedDiamondCnt(1))) return;
  board.UseItemOver(1, true);
  board.TakeOutStruckBlock(*this);
  auto removeSelf = [this] { engine::Need(GameManager::Ins).DestroyOneBlock(gameObject()); };
  auto* ani = blockAni ? blockAni->GetComponent<PlayFrameAni>() : nullptr;
  if (ani) {
    ani->ShowNoLoop(removeSelf);
  } else {
    removeSelf();
  }
}

// The price is checked at the second pick and paid when the swap runs (ApplyChangeItem).
void BlockItem::ChangeTap(GameManager& board) {
  std::vector<engine::Vec2>& picks = board.changeItemPos;
  auto* star = starAni ? starAni->GetComponent<PlayFrameAni>() : nullptr;
  if (picks.empty()) {
    if (star) star->ShowAni(nullptr);
    picks.push_back(blockInfo);
    return;
  }
  if (picks.size() != 1) return;
  if (picks[0] == blockInfo) {
    picks.clear();
    HideStarAni();
    return;
  }
  picks.push_back(blockInfo);
  const UserManager& user = engine::Need(UserManager::Ins);
  if (user.diamondCnt < user.NeedDiamondCnt(2)) return;
  board.HoldBlock(*this, true);
  // The swap moves this block at once; the hold is handed over to that move.
  auto swap = [this] {
    GameManager& manager = engine::Need(GameManager::Ins);
    manager.HoldBlock(*this, false);
    if (!manager.ApplyChangeItem()) HideStarAni();
  };
  if (star) {
    star->ShowNoLoop(swap);
  } else {
    swap();
  }
}
