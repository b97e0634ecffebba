#include "game/screens/SkillItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/fx/AutoScale.h"
#include "game/profile/UserManager.h"

namespace {

constexpr float kSubscribeDelay = 0.1f;
constexpr int32_t kChangeItem = 2;

}  // namespace

void SkillItem::OnItemBtn(int32_t itemID) {
  GameManager* board = GameManager::Ins;
  UserManager* user = UserManager::Ins;
  if (!board || !user) return;
  if (itemID == board->curUsingItemId) {
    board->UseItemOver(itemID, false);
    return;
  }
  const int32_t price = user->NeedDiamondCnt(itemId);
  if (itemID == kChangeItem) board->changeItemPos.clear();
  if (user->diamondCnt >= price) {
    board->UseItem(itemID);
  } else {
    user->ShowWatchADBox();
  }
}

void SkillItem::OnEnable() {
  Pulse(false);
  // The price shows from the first frame the button is seen; the refresh 0.1 s later follows.
  RefreshPrice();
  DelayCall(kSubscribeDelay, [this] {
    Subscribe();
    RefreshPrice();
  });
}

void SkillItem::Subscribe() {
  GameManager* board = GameManager::Ins;
  if (!board) return;
  board->OnUseItemEvent.Subscribe(this, [this](int32_t itemID) { OnUseItemEvent(itemID); });
  board->OnUseItemOverEvent.Subscribe(
      this, [this](int32_t itemID, bool /*isUse*/) { OnUseItemOverEvent(itemID); });
  board->OnNewGameEvent.Subscribe(this, [this] { RefreshPrice(); });
}

void SkillItem::OnDisable() {
  if (GameManager* board = GameManager::Ins) {
    board->OnUseItemEvent.Unsubscribe(this);
    board->OnUseItemOverEvent.Unsubscribe(this);
    board->OnNewGameEvent.Unsubscribe(this);
  }
}

void SkillItem::OnUseItemEvent(int32_t itemID) {
  if (itemID == itemId) Pulse(true);
}

void SkillItem::OnUseItemOverEvent(int32_t itemID) {
  if (itemID == itemId) Pulse(false);
  RefreshPrice();
}

void SkillItem::RefreshPrice() {
  if (needDiamondText && UserManager::Ins) {
    needDiamondText->text = std::to_string(UserManager::Ins->NeedDiamondCnt(itemId));
  }
}

void SkillItem::Pulse(bool on) {
  if (auto* pulse = itemImg ? itemImg->GetComponent<AutoScale>() : nullptr) {
    pulse->ChangeAutoStatus(on);
  }
}
