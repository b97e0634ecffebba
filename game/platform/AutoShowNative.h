#pragma once

#include "engine/Component.h"

// Shows the native advert while the scene object that carries it is enabled.
class AutoShowNative : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
