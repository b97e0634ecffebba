#include "game/fx/AutoMove.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/profile/Comfort.h"

void AutoMove::Start() {
  initialPosition = gameObject()->localPosition;
}

// With the motion reduced the object stays where it started.
void AutoMove::Update(float /*dt*/) {
  if (Comfort::MotionReduced(world())) {
    gameObject()->localPosition = initialPosition;
    return;
  }
  const float swing = std::sin(static_cast<float>(world().Time()) * speed) * amplitude;
  gameObject()->localPosition = {initialPosition.x, initialPosition.y + swing, initialPosition.z};
}
