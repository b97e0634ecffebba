/*
 * Keeps the object tree and its cached active state in step. A change of flag or parent first
 * refreshes activeInHierarchy_ down the subtree and only then notifies the world, so callbacks see
 * the finished state. Destruction and the setup of added components are passed on to the world.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

void GameObject::RefreshActiveInHierarchy() {
  const bool now = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  // Children take nothing but this value from above, so an unchanged result ends the walk.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (destroyed_ || activeSelf_ == active) return;
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  const bool now = ActiveInHierarchy();
  if (was && !now) world_->OnDeactivated(this);
  if (!was && now) world_->OnActivated(this);
}

void GameObject::SetParent(GameObject* parent) {
  if (destroyed_ || parent == parent_ || parent == this) return;
  const bool was = ActiveInHierarchy();
  auto& oldSiblings = world_->SiblingsOf(this);
  auto it = std::find_if(oldSiblings.begin(), oldSiblings.end(),
                         [this](const auto& p) { return p.get() == this; });
  // Holds the object alive between its removal from one list and its insertion in the other.
  std::shared_ptr<GameObject> self = *it;
  oldSiblings.erase(it);
  parent_ = parent;
  world_->SiblingsOf(this).push_back(std::move(self));
  // Version counters of two parents can be equal, so parentVersion alone might miss the move.
  layoutMemo_.placed = false;
  RefreshActiveInHierarchy();
  const bool now = ActiveInHierarchy();
  if (was && !now) world_->OnDeactivated(this);
  if (!was && now) world_->OnActivated(this);
}

int GameObject::SiblingIndex() const {
  auto& siblings = world_->SiblingsOf(this);
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (auto& c : children_) {
    // Depth first: a match inside the first child wins over a second child of that name.
    if (c->name_ == name) return c.get();
    if (auto* found = c->FindChild(name)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  // Must precede OnComponentAdded, because the component's world() goes through owner_.
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  world_->OnComponentAdded(raw);
}

void GameObject::Destroy() {
  // Repeated calls queue the object only once.
  if (destroyed_ || pendingDestroy_) return;
  pendingDestroy_ = true;
  world_->DestroyLater(this);
}

void GameObject::DestroyImmediate() {
  world_->DestroyNow(this);
}

}  // namespace engine
