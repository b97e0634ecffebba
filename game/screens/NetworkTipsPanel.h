#pragma once

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {
class GameObject;
}

// Watches the device's network; after more than 10 s without it in a row, shows a notice whose
// only button quits the application. Once shown, it stays. The log tells when the network goes
// and how long it stayed away.
class NetworkTipsPanel : public engine::Component {
 public:
  engine::GameObject* root = nullptr;

  void OnClickCloseBtn();

 protected:
  void Update(float dt) override;

 private:
  bool isShowBox = false;
  float noNetWorkTime = 0;
  engine::ConditionLog offline_;
};
