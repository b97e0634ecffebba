/*
 * Drives one item button, whose item is given by itemId. A tap on an ordinary item starts its use,
 * cancels it if it is already in use, or leads to the advert dialog when diamonds are short; undo
 * takes a path of its own. Board events then start or stop the pulse and redraw the price. The
 * undo button also follows whether a move can be taken back, and is dimmed when none can.
 */
#include "game/screens/SkillItem.h"

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/config/CfgMgr.h"
#include "game/fx/AutoScale.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kChangeItem = 2;
constexpr int32_t kUndoItem = 3;
// The opacity of the undo picture while undo is not available.
constexpr float kWaitingAlpha = 0.35f;

// Empty when no configuration is loaded or it has no price for undo; callers treat both as undo
// being off.
std::optional<int32_t> UndoPrice() {
  const CfgMgr* cfg = CfgMgr::Instance;
  return cfg ? cfg->ItemPrice(kUndoItem) : std::nullopt;
}

}  // namespace

void SkillItem::OnItemBtn(int32_t itemID) {
  if (itemID == kUndoItem) return Undo();
  GameManager& board = engine::Need(GameManager::Ins);
  UserManager& user = engine::Need(UserManager::Ins);
  if (itemID == board.curUsingItemId) {
    // The false reports that the item was not used: a second tap on it is a cancellation and needs
    // no diamonds.
    board.UseItemOver(itemID, false);
    return;
  }
  const int32_t price = user.NeedDiamondCnt(itemId);
  // Positions left from an earlier use are cleared before a new one can begin.
  if (itemID == kChangeItem) board.changeItemPos.clear();
  if (user.diamondCnt >= price) {
    board.UseItem(itemID);
  } else {
    user.ShowWatchADBox();
  }
}

// The board controller of the screen wakes before any of its components is enabled.
void SkillItem::OnEnable() {
  // Starts from rest, in case the button was disabled while its item was in use.
  Pulse(false);
  GameManager& board = engine::Need(GameManager::Ins);
  board.OnUseItemEvent.Subscribe(this, [this](int32_t itemID) { OnUseItemEvent(itemID); });
  board.OnUseItemOverEvent.Subscribe(
      this, [this](int32_t itemID, bool /*isUse*/) { OnUseItemOverEvent(itemID); });
  board.OnNewGameEvent.Subscribe(this, [this] { RefreshPrice(); });
  if (itemId == kUndoItem) {
    // Only the undo button needs this event, because its availability can change with the blocks,
    // not just with items and new games.
    board.OnRefreshHintBlockInfoEvent.Subscribe(this, [this] { RefreshPrice(); });
    if (!UndoPrice())
      world().log().Error("The undo item has no price in the configuration; it is off");
  }
  RefreshPrice();
}

// A tap while a chain still runs, or an item is in use, does nothing, as a send would.
void SkillItem::Undo() {
  GameManager& board = engine::Need(GameManager::Ins);
  UserManager& user = engine::Need(UserManager::Ins);
  const std::optional<int32_t> price = UndoPrice();
  // Tested before the diamonds, so a tap that could not undo anything does not bring up the advert
  // dialog.
  if (!price || !board.CanUndo()) return;
  if (user.diamondCnt < *price) {
    user.ShowWatchADBox();
    return;
  }
  // The price goes along with the call; no diamonds are deducted here.
  board.Undo(*price);
}

void SkillItem::OnDisable() {
  if (GameManager* board =
          engine::Seek(GameManager::Ins, world(), "SkillItem.OnDisable: no GameManager")) {
    board->OnUseItemEvent.Unsubscribe(this);
    board->OnUseItemOverEvent.Unsubscribe(this);
    board->OnNewGameEvent.Unsubscribe(this);
    board->OnRefreshHintBlockInfoEvent.Unsubscribe(this);
  }
}

void SkillItem::OnUseItemEvent(int32_t itemID) {
  // The event reaches each item button, so the id picks out the one that should pulse.
  if (itemID == itemId) Pulse(true);
}

void SkillItem::OnUseItemOverEvent(int32_t itemID) {
  if (itemID == itemId) Pulse(false);
  // Redrawn after the use of any item, not just this button's own.
  RefreshPrice();
}

void SkillItem::ShowAhead() {
  // Draws the price alone, since RefreshUndo would need the board as well as the profile.
  if (UserManager::Ins) ShowPrice(*UserManager::Ins);
}

void SkillItem::RefreshPrice() {
  ShowPrice(engine::Need(UserManager::Ins));
  if (itemId == kUndoItem) RefreshUndo();
}

void SkillItem::ShowPrice(const UserManager& user) {
  if (!needDiamondText) return;
  if (itemId != kUndoItem) {
    needDiamondText->text = std::to_string(user.NeedDiamondCnt(itemId));
    return;
  }
  const std::optional<int32_t> price = UndoPrice();
  needDiamondText->text = price ? std::to_string(*price) : "-";
}

void SkillItem::RefreshUndo() {
  const std::optional<int32_t> price = UndoPrice();
  // HasUndo decides the look while a tap asks CanUndo, so the button can look ready and still
  // ignore a tap during a chain.
  const bool ready = price && engine::Need(GameManager::Ins).HasUndo();
  if (button) button->interactable = ready;
  if (auto* picture = itemImg ? itemImg->GetComponent<engine::Image>() : nullptr) {
    picture->color.a = ready ? 1 : kWaitingAlpha;
  }
}

void SkillItem::Pulse(bool on) {
  if (auto* pulse = itemImg ? itemImg->GetComponent<AutoScale>() : nullptr) {
    pulse->ChangeAutoStatus(on);
  }
}
