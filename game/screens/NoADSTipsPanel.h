#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

// Tells the player that no rewarded advert was shown (the bridge's OnNoADEvent); its button
// closes it.
class NoADSTipsPanel : public engine::Component {
 public:
  // One per thread that runs a world (the balance simulator runs a world on each of several).
  static inline thread_local NoADSTipsPanel* Ins = nullptr;

  engine::GameObject* root = nullptr;

  void Show();
  void OnClickCloseBtn();

 protected:
  void Awake() override { Ins = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }
};
