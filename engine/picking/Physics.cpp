/*
 * Answers ray and point queries by walking the world's objects afresh on each call, with no
 * spatial index. A collider becomes a world-space box from its object's accumulated position and
 * scale; rays are then clipped against that box, and 2D points are tested against its x-y face.
 * The shared search stops at the first collider its callback accepts, which the point query uses
 * directly, while the ray query declines them all and keeps the nearest itself.
 */
#include "engine/picking/Physics.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/picking/Colliders.h"
#include "engine/picking/SceneTransform.h"

namespace engine {
namespace {

// Calls `visit` with every collider of type T that is enabled on an active object, in tree
// order, until it returns true.
template <class T>
T* FindCollider(const World& world, const std::function<bool(T&)>& visit) {
  for (GameObject* obj : world.AllObjects()) {
    for (Component* c : obj->Components()) {
      auto* collider = As<T>(c);
      if (collider && collider->IsActiveAndEnabled() && visit(*collider)) return collider;
    }
  }
  return nullptr;
}

// An axis-aligned box in world space.
struct Box {
  float min[3];
  float max[3];
};

// A collider's box: `size` across around `centre`, both in its object's space.
Box WorldBox(const GameObject& obj, Vec3 centre, Vec3 size) {
  const Vec3 p = WorldPosition(obj);
  const Vec3 s = WorldScale(obj);
  const float c[3] = {p.x + s.x * centre.x, p.y + s.y * centre.y, p.z + s.z * centre.z};
  // The absolute value keeps min at or below max when a mirrored object has a negative scale.
  const float half[3] = {std::abs(s.x * size.x) / 2, std::abs(s.y * size.y) / 2,
                         std::abs(s.z * size.z) / 2};
  Box box{};
  for (int axis = 0; axis < 3; ++axis) {
    box.min[axis] = c[axis] - half[axis];
    box.max[axis] = c[axis] + half[axis];
  }
  return box;
}

// Where the ray (with a unit direction) enters the box, clipped to [0, maxDistance]; negative
// when it misses. Slab test, one axis at a time.
float EntryDistance(const Ray& ray, const Box& box, float maxDistance) {
  const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  float tNear = 0;
  float tFar = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them, and dividing by zero must be
    // avoided: it misses unless its origin lies between them, faces included.
    if (dir[axis] == 0) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return -1;
      continue;
    }
    const float t1 = (box.min[axis] - origin[axis]) / dir[axis];
    const float t2 = (box.max[axis] - origin[axis]) / dir[axis];
    // The smaller of t1 and t2 is the entry whichever way the ray points. From x = 0 along +x, a
    // box spanning 3 to 5 gives 3 and 5, so tNear becomes 3; with maxDistance 2, tFar stays 2 and
    // the ray misses.
    tNear = std::max(tNear, std::min(t1, t2));
    tFar = std::min(tFar, std::max(t1, t2));
    if (tNear > tFar) return -1;
  }
  return tNear;
}

bool Holds(const BoxCollider2D& collider, Vec2 point) {
  const Box box = WorldBox(*collider.gameObject(), {collider.offset.x, collider.offset.y, 0},
                           {collider.size.x, collider.size.y, 0});
  return Rect{box.min[0], box.min[1], box.max[0], box.max[1]}.Contains(point);
}

}  // namespace

bool Physics::Raycast(const World& world, const Ray& ray, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
  const Vec3& d = ray.direction;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Written as negated comparisons so that NaN is rejected along with a zero direction or a
  // negative distance.
  if (!(length > 0) || !(maxDistance >= 0)) return false;
  const Ray unit{ray.origin, {d.x / length, d.y / length, d.z / length}};
  RaycastHit best;
  best.distance = maxDistance;
  FindCollider<BoxCollider>(world, [&](BoxCollider& box) {
    const int layer = box.gameObject()->layer;
    // The range is checked first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) return false;
    const float entry =
        EntryDistance(unit, WorldBox(*box.gameObject(), box.center, box.size), best.distance);
    // The first hit may lie exactly at maxDistance; after that only a strictly nearer box replaces
    // it, so ties go to the earlier one in tree order.
    if (entry >= 0 && (!best.collider || entry < best.distance)) {
      best.collider = &box;
      best.distance = entry;
    }
    return false;
  });
  if (!best.collider) return false;
  best.point = {unit.origin.x + unit.direction.x * best.distance,
                unit.origin.y + unit.direction.y * best.distance,
                unit.origin.z + unit.direction.z * best.distance};
  // The caller's hit is written only on success and keeps its old contents on a miss.
  hit = best;
  return true;
}

BoxCollider2D* Physics2D::OverlapPoint(const World& world, Vec2 point) {
  return FindCollider<BoxCollider2D>(world, [&](BoxCollider2D& box) { return Holds(box, point); });
}

}  // namespace engine
