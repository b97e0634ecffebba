#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The game-over dialog: how the game ended (its score, its highest block, and whether it is a new
// best), then first the offer to go on with an item, then the question whether to start a new
// game. Taking up any item, or an undo, closes it.
class GameOverBox : public engine::Component {
 public:
  engine::GameObject* useItemHint = nullptr;
  engine::GameObject* overHint = nullptr;
  engine::Text* scoreText = nullptr;
  engine::GameObject* highestBlock = nullptr;  // a display-only block piece
  engine::GameObject* newBestObj = nullptr;

  void OnNoUseItemBtn();
  void OnOverNoBtn();
  void OnOverYesBtn();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Shows the item offer (true) or the new-game question (false).
  void ShowOffer(bool offer);
  void ShowSummary();
};
