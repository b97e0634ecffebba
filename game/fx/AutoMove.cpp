#include "game/fx/AutoMove.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

void AutoMove::Start() {
  initialPosition = gameObject()->localPosition;
}

void AutoMove::Update(float /*dt*/) {
  const float swing = std::sin(static_cast<float>(world().Time()) * speed) * amplitude;
  gameObject()->localPosition = {initialPosition.x, initialPosition.y + swing, initialPosition.z};
}
