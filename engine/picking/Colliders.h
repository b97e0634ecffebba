#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A box that 3D rays can hit: `size` across, centred at `center`, both in its object's space
// and scaled with the object.
class BoxCollider : public Component {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};
};

// A rectangle for 2D point tests in the x-y plane, in its object's space like BoxCollider.
class BoxCollider2D : public Component {
 public:
  Vec2 offset;
  Vec2 size{1, 1};
};

}  // namespace engine
