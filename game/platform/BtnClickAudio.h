#pragma once

#include "engine/Component.h"

// Gives the button on its own object the click sound (sound 0) while it is enabled.
class BtnClickAudio : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
