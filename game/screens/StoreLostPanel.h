#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

// Tells the player, once a run, that the most recent progress could not be read at the start
// (the saved-value store found its journal damaged); the earlier progress is what the game
// shows. The first screen that carries it shows it; its button closes it.
class StoreLostPanel : public engine::Component {
 public:
  engine::GameObject* root = nullptr;

  void OnClickCloseBtn();

 protected:
  void Start() override;
};
