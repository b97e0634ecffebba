#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The main menu's controller: shows the best score, the diamonds and the all-time highest block,
// opens the menu's dialogs, goes to the game screen, and asks for an interstitial advert every
// 100 s while the menu is shown.
class MainScene : public engine::Component {
 public:
  engine::Text* diamondText = nullptr;
  engine::Text* highestScoreText = nullptr;
  engine::GameObject* highestBlock = nullptr;
  engine::GameObject* dailyRewardBox = nullptr;
  engine::GameObject* dailyQuestBox = nullptr;
  engine::GameObject* watchAdBox = nullptr;
  engine::GameObject* getDiamondBox = nullptr;
  engine::GameObject* settingBox = nullptr;
  engine::GameObject* recordsBox = nullptr;

  void OnPlayBtn();
  void OnAddDiamond();
  void OnSettingBtn();
  void OnTaskBtn();
  void OnDailySignUpBtn();
  void OnRecordsBtn();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  // One link of the advert cycle: the next request 100 s from now. The call belongs to this
  // component, so leaving the menu ends the cycle and each visit starts one afresh.
  void AutoShwoInterstitialAD();
  void OnChangeDiamondEvent(int32_t value);
};
