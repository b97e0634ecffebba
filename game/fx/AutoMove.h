#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// Bobs the object up and down on a sine of the game clock; equal speeds swing in phase.
class AutoMove : public engine::Component {
 public:
  float speed = 2.0f;
  float amplitude = 5.0f;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  engine::Vec3 initialPosition;
};
