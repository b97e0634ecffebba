#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/picking/Camera.h"

namespace engine {

class BoxCollider;
class BoxCollider2D;
class World;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vec3 point;
};

namespace Physics {

inline constexpr uint32_t AllLayers = 0xffffffffu;

// The nearest box collider, enabled on an active object whose layer bit is in `layerMask`, that
// the ray meets within `maxDistance` of its origin. A ray that starts inside a box meets it at
// distance 0.
bool Raycast(const World& world, const Ray& ray, RaycastHit& hit, float maxDistance,
             uint32_t layerMask = AllLayers);

}  // namespace Physics

namespace Physics2D {

// The first 2D box collider, in tree order, enabled on an active object, that holds the point.
BoxCollider2D* OverlapPoint(const World& world, Vec2 point);

}  // namespace Physics2D

}  // namespace engine
