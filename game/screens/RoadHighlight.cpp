/*
 * Each frame compares the pointer's move count and the item in use with the last ones seen, and
 * hit-tests the board only when either differs.
 */
#include "game/screens/RoadHighlight.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/board/RoadItem.h"

namespace {

// The road that a tap at the pointer would reach, or null.
const engine::GameObject* RoadUnderPointer(const engine::World& world) {
  const engine::Vec2 point = engine::ui::ScreenToCanvas(world, world.PointerPosition());
  engine::PointerClickHandler* target = engine::ui::ClickTarget(engine::ui::HitTest(world, point));
  // The click target itself must be a road, so another clickable on top of the road gives null.
  if (!target || !target->gameObject()->GetComponent<RoadItem>()) return nullptr;
  return target->gameObject();
}

}  // namespace

void RoadHighlight::Update(float /*dt*/) {
  if (!overlay) return;
  const int32_t itemId = engine::Need(GameManager::Ins).curUsingItemId;
  const uint64_t moves = world().PointerMoves();
  if (moves == seenPointerMoves_ && itemId == seenItemId_) return;
  seenPointerMoves_ = moves;
  seenItemId_ = itemId;
  // While an item is in use (a nonzero id) no road is lit, wherever the pointer is.
  const engine::GameObject* road = itemId == 0 ? RoadUnderPointer(world()) : nullptr;
  overlay->SetEnabled(road != nullptr);
  if (!road) return;
  engine::GameObject* obj = overlay->gameObject();
  // Local coordinates match only while the overlay and the roads share the same parent space.
  obj->localPosition = road->localPosition;
  obj->sizeDelta = road->sizeDelta;
}
