#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PtrView.h"

namespace engine {

class World;

// Where the interface layout (engine/ui/Layout) last placed an object and from which inputs: it
// is recomputed only when one of them changed. `version` grows whenever the placement changes,
// so that a child can tell whether its parent moved since the child was placed.
struct LayoutMemo {
  bool placed = false;
  std::array<float, 19> inputs{};
  uint64_t parentVersion = 0;
  uint64_t version = 0;
  Affine toCanvas;
  Rect rect;
  float fit = 1;
};

// A scene object: name, active flag, place in the tree, transform, interface rectangle and
// components. Created through World::CreateObject or World::Instantiate.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

  World& world() const { return *world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Transform, local to the parent.
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};
  // Interface rectangle: anchors in the parent's rectangle (0..1), size added to the anchored
  // span, and the pivot inside the own rectangle (0..1). Centred anchors make localPosition the
  // offset of the pivot from the parent's pivot.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  // Picking layer (0..31).
  int layer = 0;

  bool ActiveSelf() const { return activeSelf_; }
  // Kept up to date as objects are activated, moved and destroyed.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  // Moves the object under a new parent (null: a root), appended as the last child.
  void SetParent(GameObject* parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* Child(int index) const { return children_.at(index).get(); }
  PtrView<GameObject> Children() const { return PtrView<GameObject>(children_); }
  int SiblingIndex() const;
  // The first descendant (depth first) with this name, or null.
  GameObject* FindChild(const std::string& name) const;
  // Names from the root down to this object, joined by '/'.
  std::string Path() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(kNamesItsKind<T>,
                  "a class derived from a component class other than Component names its Kind");
    auto component = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = component.get();
    component->type_ = &kComponentType<T>;
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->Is<T>() && !c->IsDestroyed()) return static_cast<T*>(c.get());
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* own = GetComponent<T>()) return own;
    for (auto& child : children_) {
      if (auto* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }
  // The components, none once the object is destroyed.
  PtrView<Component> Components() const {
    return destroyed_ ? PtrView<Component>() : PtrView<Component>(components_);
  }

  // Destroys the object and its children at the end of the frame.
  void Destroy();
  // Destroys the object and its children now.
  void DestroyImmediate();
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // For the interface layout.
  LayoutMemo& layoutMemo() const { return layoutMemo_; }

 private:
  friend class World;
  void Attach(std::shared_ptr<Component> component);
  // Sets activeInHierarchy_ from the own flag and the parent's, and passes a change down.
  void RefreshActiveInHierarchy();

  World* world_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool keepAcrossScenes_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  mutable LayoutMemo layoutMemo_;
};

}  // namespace engine
