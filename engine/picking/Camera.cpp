/*
 * Converts between world points and screen pixels for an orthographic view, with one
 * units-per-pixel factor for both axes and a y flip, so that the two conversions undo each other
 * in x and y.
 */
#include "engine/picking/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/picking/SceneTransform.h"

namespace engine {

// With orthographicSize 5 on a 1334-pixel-high screen this is 10 / 1334, about 0.0075 units.
float Camera::UnitsPerPixel() const {
  return 2 * orthographicSize / world().Screen().height;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 eye = WorldPosition(*gameObject());
  const ScreenInfo& screen = world().Screen();
  const float upp = UnitsPerPixel();
  return {screen.width / 2 + (point.x - eye.x) / upp, screen.height / 2 - (point.y - eye.y) / upp,
          point.z - eye.z};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec3 eye = WorldPosition(*gameObject());
  const ScreenInfo& screen = world().Screen();
  const float upp = UnitsPerPixel();
  return {{eye.x + (pixel.x - screen.width / 2) * upp, eye.y + (screen.height / 2 - pixel.y) * upp,
           eye.z},
          {0, 0, 1}};
}

// Cameras that are disabled or on inactive objects are passed over.
Camera* Camera::Main(const World& world) {
  for (GameObject* obj : world.AllObjects()) {
    for (Component* c : obj->Components()) {
      auto* camera = As<Camera>(c);
      if (camera && camera->IsActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

}  // namespace engine
