#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"

namespace engine {
class World;
}

namespace upmerge::app {

// Mouse and touch presses in canvas units: a press and a release on the same widget is a click,
// delivered to the click handler that the hit test finds there. A press hides the keyboard's
// focus ring.
class PointerInput {
 public:
  void Press(const engine::World& world, engine::Vec2 canvasPoint);
  // `beforeClick` hears of the object whose handler gets the click, before the handler runs.
  void Release(const engine::World& world, engine::Vec2 canvasPoint,
               const std::function<void(const engine::GameObject*)>& beforeClick = {});

 private:
  engine::Ref<engine::PointerClickHandler> pressed_;
};

}  // namespace upmerge::app
