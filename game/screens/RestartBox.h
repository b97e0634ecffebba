#pragma once

#include "engine/Component.h"

// The restart confirmation behind the game screen's new-game button.
class RestartBox : public engine::Component {
 public:
  void OnSureBtn();
  void OnNoBtn();
};
