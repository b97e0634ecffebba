#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// Spins the object: rotateVec degrees per second about x, y and z, times rotateSpeed.
class AutoRotate : public engine::Component {
 public:
  engine::Vec3 rotateVec{0, 0, 10};
  float rotateSpeed = 2.0f;

 protected:
  void Update(float dt) override;
};
