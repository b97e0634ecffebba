#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

class Component;
class GameObject;
class World;

// The static type of a component class: a link to the type of its base class, so that a lookup
// by type compares a few addresses instead of asking for run-time type information.
struct ComponentType {
  const ComponentType* base;
};

// How a component class that derives from another component class (not from Component itself)
// names that base: `using Kind = engine::ComponentKind<Image, Graphic>;`. A lookup of the base
// type then finds it too. AddComponent refuses, at compile time, a class that derives from such
// a class without naming its own Kind.
template <class Self, class Base>
struct ComponentKind {
  using self = Self;
  using base = Base;
};

template <class T>
using ComponentBaseOf = std::conditional_t<std::is_same_v<typename T::Kind::self, T>,
                                           typename T::Kind::base, Component>;

template <class T>
inline constexpr bool kNamesItsKind =
    std::is_same_v<typename T::Kind::self, T> || std::is_same_v<typename T::Kind::self, Component>;

// The one ComponentType of each component class.
template <class T>
inline constexpr ComponentType kComponentType{&kComponentType<ComponentBaseOf<T>>};
template <>
inline constexpr ComponentType kComponentType<Component>{nullptr};

// A behaviour attached to a scene object. The runtime calls, in this order over a component's
// life: Awake (once, when its object is first active), OnEnable (each time it becomes active and
// enabled), Start (once, at the next frame before its first Update), Update (each frame while
// active and enabled), OnDisable, and OnDestroy.
class Component : public Object {
 public:
  using Kind = ComponentKind<Component, Component>;
  ~Component() override = default;

  // Whether this component is of class T or of a class derived from it.
  template <class T>
  bool Is() const {
    for (const ComponentType* t = type_; t; t = t->base) {
      if (t == &kComponentType<T>) return true;
    }
    return false;
  }

  GameObject* gameObject() const { return owner_; }
  World& world() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;

  // Calls action once after `seconds` of game time. Dropped when this component is destroyed or
  // its object is deactivated before then.
  void DelayCall(float seconds, std::function<void()> action);
  // Timed invocation of a method registered by name with RegisterMethod.
  void Invoke(const std::string& method, float seconds);
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;

  // A call delivered by name (the Android layer's channel into the game). Returns whether this
  // component has a handler of that name.
  virtual bool OnMessage(const std::string& method, const std::string& arg);

  // Background (true) and foreground (false) notifications, sent to every active component.
  virtual void OnApplicationPause(bool /*paused*/) {}

  // On a screen built inert ahead of its first showing, so that what it draws can be painted
  // before then: puts into its own widgets what its first run would show, from the game's state
  // as it stands. Subscribes to nothing and changes nothing else.
  virtual void ShowAhead() {}

 protected:
  friend class World;
  friend class GameObject;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override Update is taken off the frame's update list.
  virtual void Update(float /*dt*/) { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void RegisterMethod(const std::string& name, std::function<void()> method);

 private:
  GameObject* owner_ = nullptr;
  const ComponentType* type_ = &kComponentType<Component>;
  uint64_t serial_ = 0;  // creation order in its world
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool updates_ = true;        // false once the default Update has run
  std::map<std::string, std::function<void()>> methods_;
};

// The component as a T, or null when it is none (or is null).
template <class T>
T* As(Component* c) {
  return c && c->Is<T>() ? static_cast<T*>(c) : nullptr;
}
template <class T>
const T* As(const Component* c) {
  return c && c->Is<T>() ? static_cast<const T*>(c) : nullptr;
}

}  // namespace engine
