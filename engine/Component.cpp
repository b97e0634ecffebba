/*
 * Links a component to its world, which runs the enable callbacks and whose scheduler holds the
 * timed calls under the component as owner. The world is reached through owner_, so calls that
 * need it must wait until the component is attached.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

World& Component::world() const {
  return owner_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || IsDestroyed()) return;
  enabled_ = enabled;
  // Under an inactive object only the flag changes, since the component is not running either way.
  if (!owner_->ActiveInHierarchy()) return;
  if (enabled) {
    world().EnableComponent(this);
  } else {
    world().DisableComponent(this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && owner_->ActiveInHierarchy();
}

void Component::DelayCall(float seconds, std::function<void()> action) {
  // The due time is absolute: 0.5 seconds asked for at time 10 falls due at 10.5.
  world().scheduler().Arrange(this, world().Time() + static_cast<double>(seconds),
                              std::move(action));
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
  methods_[name] = std::move(method);
}

void Component::Invoke(const std::string& method, float seconds) {
  auto it = methods_.find(method);
  if (it == methods_.end()) {
    world().log().Error("Invoke: no method " + method);
    return;
  }
  // The name goes along so that CancelInvoke and IsInvoking can find the call.
  world().scheduler().Arrange(this, world().Time() + static_cast<double>(seconds), it->second,
                              method);
}

void Component::CancelInvoke(const std::string& method) {
  world().scheduler().CancelMethod(this, method);
}

bool Component::IsInvoking(const std::string& method) const {
  return world().scheduler().HasMethod(this, method);
}

bool Component::OnMessage(const std::string& /*method*/, const std::string& /*arg*/) {
  return false;
}

}  // namespace engine
