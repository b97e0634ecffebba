/*
 * Ties the game screen to the profile (UserManager) and the board (GameManager). OnEnable
 * subscribes to the events of both and OnDisable drops them; the handlers redraw from what the
 * profile holds at that moment, since the screen keeps no copy of scores, diamonds or blocks.
 * Start shows the diamond count and may offer the start-from chooser, and a moment later StartStep
 * sends the saved blocks to the board and fills in the previews and scores. Dialogs, the item hint
 * and the combo banner are only switched on or passed a value here.
 */
#include "game/screens/GameScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/screens/Combo.h"
#include "game/screens/GetDiamondBox.h"
#include "game/screens/ItemHint.h"
#include "game/screens/SceneNames.h"

namespace {

// Seconds between Start and StartStep, so the board is rebuilt after Start has returned.
constexpr float kStartStepDelay = 0.1f;

// A dialog the screen data left unset is skipped, so its event then has no visible effect.
void Show(engine::GameObject* dialog) {
  if (dialog) dialog->SetActive(true);
}

// The component T on `obj`, or null when there is no object or no such component.
template <class T>
T* Part(const engine::GameObject* obj) {
  return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

void GameScene::OnNewGameBtn() {
  Show(restartBox);
}

void GameScene::OnExitBtn() {
  world().LoadScene(kMainScene);
}

void GameScene::OnAddDiamond() {
  // The dialog is not opened here: watchAdBox is shown only by the OnShowWatchADBoxEvent handler
  // that OnEnable subscribes.
  engine::Need(UserManager::Ins).ShowWatchADBox();
}

// The profile and the board controller of the screen wake before any of its components is
// enabled.
void GameScene::OnEnable() {
  // The handlers capture this, so each subscription made here needs its Unsubscribe in OnDisable;
  // add or remove them in pairs.
  UserManager& user = engine::Need(UserManager::Ins);
  user.OnChangeBlockAreaEvent.Subscribe(this, [this] { Show(ChangeBlockAreaBox); });
  user.OnShowWatchADBoxEvent.Subscribe(this, [this] { Show(watchAdBox); });
  user.OnChangeDiamondEvent.Subscribe(this, [this](int32_t v) { OnChangeDiamondEvent(v); });
  user.OnChangeCurScoreEvent.Subscribe(this, [this] { RefreshScoreInfo(); });
  user.OnChangeCurBlockNumberEvent.Subscribe(this, [this] { RefreshHintBlockInfo(); });
  GameManager& board = engine::Need(GameManager::Ins);
  board.OnRefreshHintBlockInfoEvent.Subscribe(this, [this] { RefreshHintBlockInfo(); });
  board.OnUseItemEvent.Subscribe(this, [this](int32_t itemID) {
    if (auto* hint = Part<ItemHint>(itemHint)) hint->ShowHint(itemID);
  });
  // The hint goes away whether the item was used up or cancelled, so both arguments are ignored.
  board.OnUseItemOverEvent.Subscribe(this, [this](int32_t, bool) {
    if (auto* hint = Part<ItemHint>(itemHint)) hint->HideHint();
  });
  board.OnGameOverEvent.Subscribe(this, [this] { Show(gameOverBox); });
  // The score is tested when the delay ends, not when the event arrives.
  board.OnNewGameEvent.Subscribe(this, [this] {
    DelayCall(GameScene::kStartFromCheckDelay, [this] { RefreshStartFromBox(); });
  });
  board.OnComboEvent.Subscribe(this, [this](int32_t cnt) {
    if (auto* banner = Part<Combo>(combo)) banner->ShowCombo(cnt);
  });
}

void GameScene::OnDisable() {
  // Unlike OnEnable, this accepts that the profile or the board is absent and skips that half.
  if (UserManager* user =
          engine::Seek(UserManager::Ins, world(), "GameScene.OnDisable: no UserManager")) {
    user->OnChangeBlockAreaEvent.Unsubscribe(this);
    user->OnShowWatchADBoxEvent.Unsubscribe(this);
    user->OnChangeDiamondEvent.Unsubscribe(this);
    user->OnChangeCurScoreEvent.Unsubscribe(this);
    user->OnChangeCurBlockNumberEvent.Unsubscribe(this);
  }
  if (GameManager* board =
          engine::Seek(GameManager::Ins, world(), "GameScene.OnDisable: no GameManager")) {
    board->OnRefreshHintBlockInfoEvent.Unsubscribe(this);
    board->OnUseItemEvent.Unsubscribe(this);
    board->OnUseItemOverEvent.Unsubscribe(this);
    board->OnGameOverEvent.Unsubscribe(this);
    board->OnNewGameEvent.Unsubscribe(this);
    board->OnComboEvent.Unsubscribe(this);
  }
}

void GameScene::ShowAhead() {
  // Without a profile there is nothing to draw, and the texts keep what they hold.
  if (!UserManager::Ins) return;
  OnChangeDiamondEvent(0);
  RefreshScoreInfo();
}

void GameScene::Start() {
  DelayCall(kStartStepDelay, [this] { StartStep(); });
  OnChangeDiamondEvent(0);  // the count, and no dialog
  RefreshStartFromBox();
}

void GameScene::StartStep() {
  // Only the first two entries serve as previews; a shorter list is allowed, but an entry that is
  // present must not be null.
  for (size_t i = 0; i < 2 && i < hintBlockItemList.size(); ++i) {
    hintBlockItemList[i]->SetActive(true);
  }
  // The blocks are restored first, so the previews and scores drawn next show the profile as it
  // stands after that.
  RefreshBlockInfo();
  RefreshHintBlockInfo();
  RefreshScoreInfo();
  OnChangeDiamondEvent(0);
}

// Roads without a saved list stay empty; a road keeps at most seven blocks; 0 marks an empty
// road (the profile leaves out any other stored number that is no block value).
void GameScene::RefreshBlockInfo() {
  GameManager& board = engine::Need(GameManager::Ins);
  const auto& saved = engine::Need(UserManager::Ins).blockInfoList;
  bool placed = false;
  for (int32_t road = 0; road < GameManager::kRoadCount; ++road) {
    if (road >= static_cast<int32_t>(saved.size())) break;
    int32_t rows = 0;
    for (float v : saved[static_cast<size_t>(road)]) {
      // A 0 is skipped without taking up a row, so the values after it still count: a saved road
      // of 2, 0, 4 sends 2 and then 4. Once the road is full, the remaining values are passed
      // over.
      if (v == 0 || rows == GameManager::kRowCount) continue;
      board.SendOneBlock(road, false, v);
      ++rows;
      placed = true;
    }
  }
  // Called once, after the last road, and not at all when no block was sent.
  if (placed) board.SettleRestoredBoard();
}

void GameScene::RefreshStartFromBox() {
  // A score other than 0 keeps the chooser closed, so a game already under way is not interrupted.
  if (engine::Need(UserManager::Ins).curScore == 0) Show(startFromBox);
}

void GameScene::RefreshHintBlockInfo() {
  const UserManager& user = engine::Need(UserManager::Ins);
  // Matched by position: the first preview shows the current block, the second the next one.
  const float values[] = {user.curBlockNumber, user.nextBlockNumber};
  for (size_t i = 0; i < 2 && i < hintBlockItemList.size(); ++i) {
    if (BlockItem* block = BlockItem::Of(hintBlockItemList[i])) block->ChangeNumber(values[i]);
  }
}

void GameScene::RefreshScoreInfo() {
  const UserManager& user = engine::Need(UserManager::Ins);
  if (curScoreText) curScoreText->text = UserManager::GetSize(user.curScore);
  if (highestScoreText) highestScoreText->text = UserManager::GetSize(user.highestScore);
}

// Redraws the diamond count after a change of `value` diamonds; a gain also shows the
// diamonds-received dialog with the amount.
void GameScene::OnChangeDiamondEvent(int32_t value) {
  if (curDiamondText) {
    curDiamondText->text = std::to_string(engine::Need(UserManager::Ins).diamondCnt);
  }
  // With 0 or a loss only the count is redrawn, which is why Start, StartStep and ShowAhead can
  // pass 0. A gain of 5 goes on to set 5 in the dialog before it opens.
  if (value < 1) return;
  if (auto* box = Part<GetDiamondBox>(getDiamondBox)) box->InitInfo(value);
  Show(getDiamondBox);
}
