#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

// Shows its notice while the saved-value store cannot keep the progress: from a commit that
// fails until one succeeds. The notice takes no taps, so the game plays on beneath it.
class StoreTipsPanel : public engine::Component {
 public:
  engine::GameObject* root = nullptr;

 protected:
  void Update(float dt) override;
};
