#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Math.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/Tween.h"

namespace engine {

// Builds the objects of one screen, or of one copied template (a prefab), under `parent`.
using SceneBuilder = std::function<void(World&)>;
using Prefab = std::function<GameObject*(World&, GameObject* parent)>;

// Screen size in pixels and the safe area inside it.
struct ScreenInfo {
  float width = 750;
  float height = 1334;
  Rect safeArea{0, 0, 750, 1334};
};

// The runtime: screens, scene objects, components and the frame loop.
//
// One Tick(dt) runs, in this order:
//   1. a pending screen switch (the old screen's objects are destroyed, except those kept across
//      changes; the new screen is built; every component is awoken, then every one enabled);
//   2. the game clock advances by dt;
//   3. Start of every component that has not yet run (in creation order);
//   4. Update of every active and enabled component (in creation order);
//   5. tweens: values advance, and the tweens whose time is up complete, in start order;
//   6. delayed calls and timed invocations that are due, in the order they were arranged;
//   7. objects destroyed "at the end of the frame" are destroyed;
//   8. the preferences store commits what the frame wrote, in one go (also right after a screen
//      switch has torn the old screen down, and at each background or foreground notification).
// So when a tween and a delayed call both fall due in one frame, the tween completes first: a
// step that starts moves of duration d and arranges its next step after d sees those moves as
// ended. Calls and tweens started during a frame are not due before the next one.
class World {
 public:
  explicit World(Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Services& services() { return services_; }
  const Services& services() const { return services_; }
  Log& log() { return *services_.log; }
  TweenEngine& tweens() { return tweens_; }
  Scheduler& scheduler() { return scheduler_; }

  // Screens.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  // Switches at the next frame boundary. Returns false for an unknown screen.
  bool LoadScene(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }
  std::vector<std::string> SceneNames() const;

  // Objects.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Copies a template under `parent`; its components are awoken and enabled once it is built.
  GameObject* Instantiate(const Prefab& prefab, GameObject* parent);
  // Builds objects with `builder` (a screen's, or a template copied under a parent) without
  // waking any component: none of theirs is ever awoken, enabled, started or updated, and none
  // is destroyed with a call. A still picture of what the data lays out, for a frontend that
  // prepares the drawing of a screen before it shows; its objects must not be activated later.
  void BuildInert(const SceneBuilder& builder);
  void KeepAcrossScenes(GameObject* obj);
  PtrView<GameObject> Roots() const { return PtrView<GameObject>(roots_); }
  // Every live object, depth first in tree order.
  std::vector<GameObject*> AllObjects() const;
  // The first active object with this name, depth first.
  GameObject* Find(const std::string& name) const;
  // Every active object with this name, depth first in tree order.
  std::vector<GameObject*> FindAllActive(const std::string& name) const;

  // Frame loop.
  void Tick(float dt);
  // One frame of `ticks` whole ticks (none is a frame of no length) from the current time taken
  // to its nearest tick: the time it reaches is SecondsOf(Ticks() + ticks) exactly, so that frames
  // given in ticks reach the same time however they are grouped, and every frame of the same length
  // has the same DeltaTime.
  void Advance(int64_t ticks);
  // Whether the next frame has work that waits for no time: a screen switch, or a component's
  // first run.
  bool WorkWaiting() const { return !pendingScene_.empty() || !toStart_.empty(); }
  // Whether the next frame switches to another screen (builds it).
  bool ScenePending() const { return !pendingScene_.empty(); }
  // Switches to the screen asked for now, without running a frame: its objects are built, awoken
  // and enabled, and start in the next frame. A host for which both in one frame cost too much
  // (a phone's page) calls this first.
  void SwitchPendingScene() {
    if (ScenePending()) SwitchScene();
  }
  double Time() const { return time_; }
  // The game time to the nearest whole tick; exact when every frame was given in ticks.
  int64_t Ticks() const { return TicksIn(time_); }
  float DeltaTime() const { return deltaTime_; }
  int64_t FrameCount() const { return frameCount_; }
  // The earliest time at which a tween completes or a delayed call falls due, if any: a frame
  // that ends before it runs none of them (the balance simulator leaves such frames out).
  std::optional<double> NextDue() const;

  // Screen size and safe area, set by the frontend.
  const ScreenInfo& Screen() const { return screen_; }
  void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
  // The pointer (mouse or touch) position in screen pixels, set by the frontend, and how many
  // times it has moved: work that follows the pointer runs only when that count changes.
  Vec2 PointerPosition() const { return pointer_; }
  uint64_t PointerMoves() const { return pointerMoves_; }
  void SetPointerPosition(Vec2 pixel) {
    if (pixel == pointer_) return;
    pointer_ = pixel;
    ++pointerMoves_;
  }

  // The one object of type T that lives as long as this world, made on first use: state that
  // belongs to the whole run rather than to a scene object (a cache, a table).
  template <class T>
  T& State() const {
    return *static_cast<T*>(StateSlot(typeid(T), []() -> std::shared_ptr<void> {
                              return std::make_shared<T>();
                            }).get());
  }

  // Application notifications and the named-call channel.
  void SetApplicationPaused(bool paused);
  // Delivers a call by method name to the components of the first active object of that name.
  bool SendMessage(const std::string& objectName, const std::string& method,
                   const std::string& arg);

  // Used by GameObject and Component.
  void OnComponentAdded(Component* component);
  void OnActivated(GameObject* obj);
  void OnDeactivated(GameObject* obj);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void DestroyNow(GameObject* obj);
  void DestroyLater(GameObject* obj) { pendingDestroy_.push_back(obj->weak_from_this()); }

 private:
  // The state of `type`, made by `make` on first use.
  const std::shared_ptr<void>& StateSlot(const std::type_info& type,
                                         std::shared_ptr<void> (*make)()) const;
  void RunFrame(float dt, double end);
  void SwitchScene();
  void AwakeAndEnable(const std::vector<GameObject*>& objects);
  void RunStarts();
  void JoinUpdates(Component* c);
  void RunUpdates(float dt);
  void EndOfFrame();
  void CommitPrefs();
  friend class GameObject;
  std::vector<std::shared_ptr<GameObject>>& SiblingsOf(const GameObject* obj);

  Services services_;
  double time_ = 0;
  float deltaTime_ = 0;
  int64_t frameCount_ = 0;
  ScreenInfo screen_;
  Vec2 pointer_;
  uint64_t pointerMoves_ = 0;
  // The few states, looked up every frame: by the address of their type's identity first, which
  // compares no names.
  mutable std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> states_;
  TweenEngine tweens_{time_};
  Scheduler scheduler_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string sceneName_;
  std::string pendingScene_;
  int building_ = 0;  // while > 0, new components wait for the build to finish
  std::vector<std::shared_ptr<GameObject>> roots_;
  // In creation order; destroyed ones are removed at the end of the frame.
  std::vector<Component*> components_;
  std::vector<Component*> toStart_;   // enabled, perhaps since disabled again, and not started
  std::vector<Component*> updaters_;  // started, and not yet known to lack an Update
  uint64_t nextSerial_ = 0;
  std::vector<std::weak_ptr<Object>> pendingDestroy_;
  std::vector<std::shared_ptr<Object>> graveyard_;
};

}  // namespace engine
