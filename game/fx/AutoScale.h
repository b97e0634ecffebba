#pragma once

#include "engine/Component.h"

// Pulses the object's size between minScale and maxScale, one step per frame while switched on.
class AutoScale : public engine::Component {
 public:
  float oriScale = 1.0f;
  float changeSpeed = 0.01f;
  float maxScale = 1.0f;
  float minScale = 0.8f;

  // Switches the pulse on or off; both put the object back to its resting size first.
  void ChangeAutoStatus(bool status);

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void Apply();

  float changeDir = 1.0f;
  float curScale = 1.0f;
  bool isAutoChange = false;
};
