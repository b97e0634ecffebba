#pragma once

#include "engine/Component.h"

// A button's vibration companion. Its click handler does nothing: a button press never vibrates.
class BtnVibrator : public engine::Component {
 protected:
  void Start() override;
};
