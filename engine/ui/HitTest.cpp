#include "engine/ui/HitTest.h"

#include "engine/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

struct TapNoticeEvent {
  Event<GameObject*> event;
};

}  // namespace

GameObject* HitTest(const World& world, Vec2 canvasPoint) {
  GameObject* hit = nullptr;
  ForEachPlaced(world, [&](GameObject* obj, const Placement& placement) {
    for (Component* c : obj->Components()) {
      auto* graphic = As<Graphic>(c);
      if (!graphic || !graphic->raycastTarget || !graphic->IsEnabled()) continue;
      if (placement.rect.Contains(placement.toCanvas.Inverse().Apply(canvasPoint))) hit = obj;
    }
  });
  return hit;
}

PointerClickHandler* ClickTarget(GameObject* hit) {
  for (GameObject* obj = hit; obj; obj = obj->Parent()) {
    for (Component* c : obj->Components()) {
      auto* handler = As<PointerClickHandler>(c);
      if (handler && handler->IsActiveAndEnabled()) return handler;
    }
  }
  return nullptr;
}

Event<GameObject*>& TapNotices(const World& world) {
  return world.State<TapNoticeEvent>().event;
}

GameObject* Tap(const World& world, Vec2 canvasPoint) {
  GameObject* hit = HitTest(world, canvasPoint);
  TapNotices(world).Raise(hit);
  PointerClickHandler* handler = ClickTarget(hit);
  if (!handler) return nullptr;
  GameObject* target = handler->gameObject();
  handler->OnPointerClick();
  return target;
}

Vec2 CentreOf(const GameObject* obj, const World& world) {
  const Placement p = Place(obj, world);
  return p.toCanvas.Apply({(p.rect.xMin + p.rect.xMax) / 2, (p.rect.yMin + p.rect.yMax) / 2});
}

}  // namespace engine::ui
