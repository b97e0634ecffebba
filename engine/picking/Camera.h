#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A half-line: where it starts and which way it goes.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

// An orthographic camera at its object's world position, looking along +z with y up. The
// screen's height spans 2 × orthographicSize world units. Screen points are in pixels from the
// top-left corner, y down.
class Camera : public Component {
 public:
  float orthographicSize = 5;

  // The screen pixel of a world point; z is its distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  // The ray through a screen pixel, starting in the camera's plane.
  Ray ScreenPointToRay(Vec2 pixel) const;

  // The first camera, in tree order, that is enabled on an active object; null when none is.
  static Camera* Main(const World& world);

 private:
  float UnitsPerPixel() const;
};

}  // namespace engine
