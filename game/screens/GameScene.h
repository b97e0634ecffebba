#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The game screen's controller: rebuilds the saved board when the screen opens and keeps the
// score, the diamonds and the two preview blocks up to date from the board's and the profile's
// events.
class GameScene : public engine::Component {
 public:
  // How long after a new game begins the start-from chooser is offered.
  static constexpr float kStartFromCheckDelay = 0.3f;

  std::vector<engine::GameObject*> hintBlockItemList;
  engine::Text* curScoreText = nullptr;
  engine::Text* highestScoreText = nullptr;
  engine::Text* curDiamondText = nullptr;
  engine::GameObject* watchAdBox = nullptr;
  engine::GameObject* getDiamondBox = nullptr;
  engine::GameObject* itemHint = nullptr;
  engine::GameObject* restartBox = nullptr;
  engine::GameObject* gameOverBox = nullptr;
  engine::GameObject* startFromBox = nullptr;
  engine::GameObject* ChangeBlockAreaBox = nullptr;
  engine::GameObject* combo = nullptr;

  void OnNewGameBtn();
  void OnExitBtn();
  void OnAddDiamond();
  // The diamond count and the scores as the profile holds them.
  void ShowAhead() override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void StartStep();
  void RefreshBlockInfo();
  void RefreshStartFromBox();
  void RefreshHintBlockInfo();
  void RefreshScoreInfo();
  void OnChangeDiamondEvent(int32_t value);
};
