#include "game/fx/AutoRotate.h"

#include "engine/GameObject.h"

void AutoRotate::Update(float dt) {
  engine::Vec3& e = gameObject()->localEulerAngles;
  e.x += rotateVec.x * dt * rotateSpeed;
  e.y += rotateVec.y * dt * rotateSpeed;
  e.z += rotateVec.z * dt * rotateSpeed;
}
