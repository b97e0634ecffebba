/*
 * Accumulates position and scale by walking from an object up its parents, reading the local
 * values afresh on each call.
 */
#include "engine/picking/SceneTransform.h"

#include "engine/GameObject.h"

namespace engine {

Vec3 WorldPosition(const GameObject& obj) {
  Vec3 p = obj.localPosition;
  for (const GameObject* parent = obj.Parent(); parent; parent = parent->Parent()) {
    const Vec3& s = parent->localScale;
    const Vec3& o = parent->localPosition;
    // A child at x = 3 under a parent at 10 with scale 2 lands at 10 + 2 × 3 = 16.
    p = {o.x + s.x * p.x, o.y + s.y * p.y, o.z + s.z * p.z};
  }
  return p;
}

Vec3 WorldScale(const GameObject& obj) {
  Vec3 s = obj.localScale;
  for (const GameObject* parent = obj.Parent(); parent; parent = parent->Parent()) {
    s = {s.x * parent->localScale.x, s.y * parent->localScale.y, s.z * parent->localScale.z};
  }
  return s;
}

}  // namespace engine
