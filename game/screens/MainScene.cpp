/*
 * Runs the main menu: its buttons open dialogs or load the game screen, and Start fills in the
 * figures from the profile. While enabled, it listens to the profile for a request to show the
 * advert dialog and for diamond changes. Start also begins the repeating advert request. The
 * texts, dialogs and block are used without a null check, so the screen data must set them all.
 */
#include "game/screens/MainScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/platform/AllSdkManager.h"
#include "game/profile/UserManager.h"
#include "game/screens/GetDiamondBox.h"
#include "game/screens/SceneNames.h"

namespace {

constexpr float kInterstitialInterval = 100;

}  // namespace

void MainScene::OnPlayBtn() {
  world().LoadScene(kGameScene);
}

void MainScene::OnAddDiamond() {
  engine::Need(UserManager::Ins).ShowWatchADBox();
}

void MainScene::OnSettingBtn() {
  settingBox->SetActive(true);
}

void MainScene::OnTaskBtn() {
  dailyQuestBox->SetActive(true);
}

void MainScene::OnDailySignUpBtn() {
  dailyRewardBox->SetActive(true);
}

void MainScene::OnRecordsBtn() {
  recordsBox->SetActive(true);
}

void MainScene::OnEnable() {
  UserManager& user = engine::Need(UserManager::Ins);
  user.OnShowWatchADBoxEvent.Subscribe(this, [this] { watchAdBox->SetActive(true); });
  user.OnChangeDiamondEvent.Subscribe(this, [this](int32_t v) { OnChangeDiamondEvent(v); });
}

void MainScene::OnDisable() {
  if (UserManager* user =
          engine::Seek(UserManager::Ins, world(), "MainScene.OnDisable: no UserManager")) {
    user->OnShowWatchADBoxEvent.Unsubscribe(this);
    user->OnChangeDiamondEvent.Unsubscribe(this);
  }
}

void MainScene::Start() {
  const UserManager& user = engine::Need(UserManager::Ins);
  highestScoreText->text = UserManager::GetSize(user.highestScore);
  diamondText->text = std::to_string(user.diamondCnt);
  // highestBlock must carry a BlockItem, since the result of Of is used unchecked.
  BlockItem::Of(highestBlock)->ChangeNumber(user.curHighBlockNumber);
  AutoShwoInterstitialAD();
}

void MainScene::AutoShwoInterstitialAD() {
  DelayCall(kInterstitialInterval, [this] {
    engine::Need(AllSdkManager::Ins).ShowInterstitialAD();
    // Queues the next request only after this one has been made, so at most one is pending per
    // cycle.
    AutoShwoInterstitialAD();
  });
}

void MainScene::OnChangeDiamondEvent(int32_t value) {
  diamondText->text = std::to_string(engine::Need(UserManager::Ins).diamondCnt);
  // Spending, or a change of 0, updates the count without opening the dialog.
  if (value < 1) return;
  if (auto* box = getDiamondBox->GetComponent<GetDiamondBox>()) box->InitInfo(value);
  getDiamondBox->SetActive(true);
}
