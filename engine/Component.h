#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Object.h"

namespace engine {

class GameObject;
class World;

// A behaviour attached to a scene object. The runtime calls, in this order over a component's
// life: Awake (once, when its object is first active), OnEnable (each time it becomes active and
// enabled), Start (once, at the next frame before its first Update), Update (each frame while
// active and enabled), OnDisable, and OnDestroy.
class Component : public Object {
 public:
  ~Component() override = default;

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

 protected:
  friend class World;
  friend class GameObject;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void RegisterMethod(const std::string& name, std::function<void()> method);

 private:
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  std::map<std::string, std::function<void()>> methods_;
};

}  // namespace engine
