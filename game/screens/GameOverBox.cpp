/*
 * Drives the dialog at the end of a game, which switches between an item offer and a question
 * about starting anew. An item used or an undo on the board hides it, through subscriptions that
 * OnEnable makes and OnDisable removes. Saying yes to the question starts a new game and then
 * hides the dialog.
 */
#include "game/screens/GameOverBox.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kGameOverSound = 6;
constexpr float kInterstitialDelay = 0.3f;

}  // namespace

void GameOverBox::OnEnable() {
  GameManager& board = engine::Need(GameManager::Ins);
  board.OnUseItemEvent.Subscribe(this, [this](int32_t) { gameObject()->SetActive(false); });
  board.OnUndoEvent.Subscribe(this, [this] { gameObject()->SetActive(false); });
  // Each opening returns to the offer, even if the last one closed on the question.
  ShowOffer(true);
  ShowSummary();
  board.GameOverClearBlockInfo();
  PlaySound(kGameOverSound);
  // The callback captures nothing of the dialog and looks up the SDK manager only when it runs.
  DelayCall(kInterstitialDelay, [] { engine::Need(AllSdkManager::Ins).ShowInterstitialAD(); });
}

void GameOverBox::OnDisable() {
  if (GameManager* board =
          engine::Seek(GameManager::Ins, world(), "GameOverBox.OnDisable: no GameManager")) {
    board->OnUseItemEvent.Unsubscribe(this);
    board->OnUndoEvent.Unsubscribe(this);
  }
}

void GameOverBox::OnNoUseItemBtn() {
  ShowOffer(false);
}

void GameOverBox::OnOverNoBtn() {
  ShowOffer(true);
}

void GameOverBox::OnOverYesBtn() {
  engine::Need(GameManager::Ins).PlayNewGame();
  gameObject()->SetActive(false);
}

void GameOverBox::ShowOffer(bool offer) {
  if (useItemHint) useItemHint->SetActive(offer);
  if (overHint) overHint->SetActive(!offer);
}

// The profile counted the game just before the dialog opened.
void GameOverBox::ShowSummary() {
  const GameRecords::Ending& ending = engine::Need(UserManager::Ins).lastEnding;
  if (scoreText) scoreText->text = UserManager::GetSize(ending.score);
  if (BlockItem* block = highestBlock ? BlockItem::Of(highestBlock) : nullptr) {
    block->ChangeNumber(ending.highest);
  }
  // Set both ways, so a mark left by an earlier record is hidden again.
  if (newBestObj) newBestObj->SetActive(ending.newBest);
}
