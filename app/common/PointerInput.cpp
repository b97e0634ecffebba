/*
 * Turns a press and a release into a click. Press remembers the click handler under the point;
 * Release looks again and runs the handler only if it is the same one.
 */
#include "app/common/PointerInput.h"

#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"

namespace upmerge::app {
namespace {

engine::PointerClickHandler* TargetAt(const engine::World& world, engine::Vec2 p) {
  engine::GameObject* hit = engine::ui::HitTest(world, p);
  return hit ? engine::ui::ClickTarget(hit) : nullptr;
}

}  // namespace

void PointerInput::Press(const engine::World& world, engine::Vec2 canvasPoint) {
  engine::ui::KeyFocus::Of(world).Hide();  // the pointer takes over from the keys
  pressed_ = TargetAt(world, canvasPoint);
}

void PointerInput::Release(const engine::World& world, engine::Vec2 canvasPoint,
                           const std::function<void(const engine::GameObject*)>& beforeClick) {
  engine::GameObject* hit = engine::ui::HitTest(world, canvasPoint);
  // Raised for whatever was hit, even when no click follows.
  engine::ui::TapNotices(world).Raise(hit);
  engine::PointerClickHandler* target = hit ? engine::ui::ClickTarget(hit) : nullptr;
  const bool same = target && pressed_.Get() == target;
  // Cleared before the handler runs, so each press gives one click at most, and a release
  // elsewhere also uses it up.
  pressed_ = nullptr;
  if (!same) return;
  if (beforeClick) beforeClick(target->gameObject());
  target->OnPointerClick();
}

}  // namespace upmerge::app
