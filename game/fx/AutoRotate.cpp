#include "game/fx/AutoRotate.h"

#include "engine/GameObject.h"
#include "game/profile/Comfort.h"

// With the motion reduced the object does not turn.
void AutoRotate::Update(float dt) {
  if (Comfort::MotionReduced(world())) return;
  engine::Vec3& e = gameObject()->localEulerAngles;
  e.x += rotateVec.x * dt * rotateSpeed;
  e.y += rotateVec.y * dt * rotateSpeed;
  e.z += rotateVec.z * dt * rotateSpeed;
}
