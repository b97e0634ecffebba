/*
 * Finds which graphic lies under a canvas point and delivers taps from there. ClickTarget climbs
 * from the graphic through its parents, so a tap on a label can press the button around it.
 * TapAreas with HitAmong serves many points from one layout pass, while HitTest walks from the top
 * and stops at the first match.
 */
#include "engine/ui/HitTest.h"

#include "engine/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

struct TapNoticeEvent {
  Event<GameObject*> event;
};

// Whether the object has a graphic that takes taps.
bool TakesTaps(const GameObject& obj) {
  for (Component* c : obj.Components()) {
    auto* graphic = As<Graphic>(c);
    if (graphic && graphic->raycastTarget && graphic->IsEnabled()) return true;
  }
  return false;
}

}  // namespace

std::vector<TapArea> TapAreas(const World& world) {
  std::vector<TapArea> areas;
  ForEachPlaced(world, [&](GameObject* obj, const Placement& placement) {
    if (TakesTaps(*obj)) areas.push_back({obj, placement.toCanvas.Inverse(), placement.rect});
  });
  return areas;
}

GameObject* HitAmong(const std::vector<TapArea>& areas, Vec2 canvasPoint) {
  // Areas are in drawing order, so the last match is the topmost.
  for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
    if (it->rect.Contains(it->toLocal.Apply(canvasPoint))) return it->obj;
  }
  return nullptr;
}

GameObject* HitTest(const World& world, Vec2 canvasPoint) {
  return FindPlacedTopFirst(world, [&](GameObject* obj, const Placement& placement) {
    // The rectangle test comes first, so components are scanned only for objects under the point.
    return placement.rect.Contains(placement.toCanvas.Inverse().Apply(canvasPoint)) &&
           TakesTaps(*obj);
  });
}

PointerClickHandler* ClickTarget(GameObject* hit) {
  for (GameObject* obj = hit; obj; obj = obj->Parent()) {
    for (Component* c : obj->Components()) {
      auto* handler = As<PointerClickHandler>(c);
      // A disabled handler does not stop the climb; an enabled one further up gets the click.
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
  // Raised before the handler is looked up, so a handler that a listener switches on or off counts
  // for this tap.
  TapNotices(world).Raise(hit);
  PointerClickHandler* handler = ClickTarget(hit);
  if (!handler) return nullptr;
  // Read before the click, which may destroy the handler.
  GameObject* target = handler->gameObject();
  handler->OnPointerClick();
  return target;
}

Vec2 CentreOf(const GameObject* obj, const World& world) {
  const Placement p = Place(obj, world);
  return p.toCanvas.Apply({(p.rect.xMin + p.rect.xMax) / 2, (p.rect.yMin + p.rect.yMax) / 2});
}

}  // namespace engine::ui
