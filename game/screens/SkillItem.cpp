/*
 * Connects an item button to the board through events. A tap asks the board to start or end an
 * item; the pulse and the price change when the board's events come back, so they also follow uses
 * that end elsewhere. OnEnable subscribes with this object as the key, and OnDisable unsubscribes
 * with the same key.
 */
#include "game/screens/SkillItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/fx/AutoScale.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kChangeItem = 2;

}  // namespace

void SkillItem::OnItemBtn(int32_t itemID) {
  GameManager& board = engine::Need(GameManager::Ins);
  UserManager& user = engine::Need(UserManager::Ins);
  // A second tap on the item in use ends it, before any price check.
  if (itemID == board.curUsingItemId) {
    board.UseItemOver(itemID, false);
    return;
  }
  const int32_t price = user.NeedDiamondCnt(itemId);
  if (itemID == kChangeItem) board.changeItemPos.clear();
  // Holding exactly the price is enough; this method itself takes no diamonds.
  if (user.diamondCnt >= price) {
    board.UseItem(itemID);
  } else {
    user.ShowWatchADBox();
  }
}

// The board controller of the screen wakes before any of its components is enabled.
void SkillItem::OnEnable() {
  // A button disabled in mid-use hears no end event, so a pulse left on is stopped here.
  Pulse(false);
  GameManager& board = engine::Need(GameManager::Ins);
  board.OnUseItemEvent.Subscribe(this, [this](int32_t itemID) { OnUseItemEvent(itemID); });
  board.OnUseItemOverEvent.Subscribe(
      this, [this](int32_t itemID, bool /*isUse*/) { OnUseItemOverEvent(itemID); });
  board.OnNewGameEvent.Subscribe(this, [this] { RefreshPrice(); });
  RefreshPrice();
}

void SkillItem::OnDisable() {
  if (GameManager* board =
          engine::Seek(GameManager::Ins, world(), "SkillItem.OnDisable: no GameManager")) {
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
  // Runs for every item's end, not just this one's.
  RefreshPrice();
}

void SkillItem::RefreshPrice() {
  if (needDiamondText) {
    needDiamondText->text = std::to_string(engine::Need(UserManager::Ins).NeedDiamondCnt(itemId));
  }
}

void SkillItem::Pulse(bool on) {
  if (auto* pulse = itemImg ? itemImg->GetComponent<AutoScale>() : nullptr) {
    pulse->ChangeAutoStatus(on);
  }
}
