/*
 * Drives the life of scene objects and their components, from waking to destruction, and runs the
 * frame. Objects are owned by their parent's child list or by roots_, while components_, toStart_
 * and updaters_ hold plain pointers. While building_ is above zero, adding a component or
 * activating an object wakes nothing; Instantiate and SwitchScene wake the finished result in one
 * go. DestroyNow only detaches an object into graveyard_, and EndOfFrame frees it after purging
 * the plain pointers, so loops in progress do not dangle.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace engine {
namespace {

// Parents come before their children, and inactive objects are included; callers that want only
// active ones filter the result.
void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
  out.push_back(obj);
  for (GameObject* child : obj->Children()) CollectSubtree(child, out);
}

}  // namespace

World::World(Services services) : services_(services) {}

// The returned reference points into states_ and holds only until another state is added. State
// uses it at once, and the object behind it stays where it is.
const std::shared_ptr<void>& World::StateSlot(const std::type_info& type,
                                              std::shared_ptr<void> (*make)()) const {
  for (const auto& [key, slot] : states_) {
    if (key == &type) return slot;
  }
  // One type may have more than one identity object (a shared library): then the names decide.
  for (const auto& [key, slot] : states_) {
    if (*key == type) return slot;
  }
  return states_.emplace_back(&type, make()).second;
}

World::~World() {
  // Walks a copy, because DestroyNow erases the object from roots_.
  for (auto& root : std::vector<std::shared_ptr<GameObject>>(roots_)) DestroyNow(root.get());
  components_.clear();
  toStart_.clear();
  updaters_.clear();
  graveyard_.clear();
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

// Only notes the name; a second request before the switch replaces the first.
bool World::LoadScene(const std::string& name) {
  if (!HasScene(name)) return false;
  pendingScene_ = name;
  return true;
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (auto& [name, builder] : scenes_) names.push_back(name);
  return names;
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, name);
  GameObject* raw = obj.get();
  raw->parent_ = parent;
  raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  // SiblingsOf chooses the list by parent_, so parent_ has to be set before this.
  SiblingsOf(raw).push_back(std::move(obj));
  return raw;
}

GameObject* World::Instantiate(const Prefab& prefab, GameObject* parent) {
  // Inside another build the outer one does the waking, so that no component wakes in a half-built
  // tree.
  if (building_ > 0) return prefab(*this, parent);
  ++building_;
  GameObject* obj = prefab(*this, parent);
  --building_;
  if (obj && obj->ActiveInHierarchy()) {
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    AwakeAndEnable(subtree);
  }
  return obj;
}

void World::BuildInert(const SceneBuilder& builder) {
  ++building_;
  builder(*this);
  --building_;
}

// The mark goes on the topmost ancestor, since SwitchScene looks at the roots alone. Keeping a
// child thus keeps its whole tree.
void World::KeepAcrossScenes(GameObject* obj) {
  while (obj->Parent()) obj = obj->Parent();
  obj->keepAcrossScenes_ = true;
}

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) CollectSubtree(r.get(), out);
  return out;
}

namespace {

// Hands `take` the active objects of `obj`'s subtree named `name`, depth first, until it returns
// true; an inactive object's subtree is passed over whole. Whether `take` returned true.
template <class Take>
bool TakeActive(GameObject* obj, const std::string& name, Take& take) {
  if (!obj->ActiveInHierarchy()) return false;
  if (obj->Name() == name && take(obj)) return true;
  for (GameObject* child : obj->Children()) {
    if (TakeActive(child, name, take)) return true;
  }
  return false;
}

}  // namespace

GameObject* World::Find(const std::string& name) const {
  GameObject* found = nullptr;
  auto first = [&found](GameObject* obj) {
    found = obj;
    return true;
  };
  for (GameObject* root : Roots()) {
    if (TakeActive(root, name, first)) break;
  }
  return found;
}

std::vector<GameObject*> World::FindAllActive(const std::string& name) const {
  std::vector<GameObject*> found;
  auto all = [&found](GameObject* obj) {
    found.push_back(obj);
    return false;
  };
  for (GameObject* root : Roots()) TakeActive(root, name, all);
  return found;
}

std::vector<std::shared_ptr<GameObject>>& World::SiblingsOf(const GameObject* obj) {
  return obj->parent_ ? obj->parent_->children_ : roots_;
}

void World::OnComponentAdded(Component* component) {
  // Serials rise in creation order; starts and updates are sorted by them.
  component->serial_ = nextSerial_++;
  components_.push_back(component);
  if (building_ > 0 || !component->gameObject()->ActiveInHierarchy()) return;
  AwakeAndEnable({component->gameObject()});
}

// Two passes, so that the Awake calls for the whole group come before its first OnEnable. The
// components are listed beforehand because a handler may add more, and each condition is tested
// just before its call because an earlier handler may have destroyed or deactivated something. The
// flags are set before the calls, so a nested activation does not repeat them.
void World::AwakeAndEnable(const std::vector<GameObject*>& objects) {
  std::vector<Component*> list;
  for (GameObject* obj : objects) {
    for (Component* c : obj->Components()) list.push_back(c);
  }
  for (Component* c : list) {
    if (c->awoken_ || c->IsDestroyed() || !c->gameObject()->ActiveInHierarchy()) continue;
    c->awoken_ = true;
    c->Awake();
  }
  for (Component* c : list) {
    if (c->enableCalled_ || !c->IsActiveAndEnabled()) continue;
    c->enableCalled_ = true;
    if (!c->started_) toStart_.push_back(c);
    c->OnEnable();
  }
}

void World::OnActivated(GameObject* obj) {
  if (building_ > 0) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(obj, subtree);
  std::erase_if(subtree, [](GameObject* o) { return !o->ActiveInHierarchy(); });
  AwakeAndEnable(subtree);
}

void World::OnDeactivated(GameObject* obj) {
  std::vector<GameObject*> subtree;
  CollectSubtree(obj, subtree);
  for (GameObject* o : subtree) {
    for (Component* c : o->Components()) {
      // Pending calls are dropped even for a component that was not enabled; OnDisable below goes
      // only to those that had their OnEnable.
      scheduler_.CancelOwner(c);
      if (!c->enableCalled_) continue;
      c->enableCalled_ = false;
      c->OnDisable();
    }
  }
}

void World::EnableComponent(Component* c) {
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (!c->enableCalled_ && c->IsActiveAndEnabled()) {
    c->enableCalled_ = true;
    if (!c->started_) toStart_.push_back(c);
    c->OnEnable();
  }
}

void World::DisableComponent(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  c->OnDisable();
}

// Handlers run first, while nothing in the subtree is marked destroyed yet; then the marks are set
// and the object is detached. Only the top object moves to the graveyard, as it owns its
// descendants through the child lists.
void World::DestroyNow(GameObject* obj) {
  if (obj->destroyed_) return;
  if (obj->ActiveInHierarchy()) OnDeactivated(obj);
  std::vector<GameObject*> subtree;
  CollectSubtree(obj, subtree);
  for (GameObject* o : subtree) {
    for (Component* c : o->Components()) {
      if (c->awoken_) c->OnDestroy();
    }
  }
  if (obj->destroyed_) return;  // an OnDestroy handler destroyed it already
  for (GameObject* o : subtree) {
    for (Component* c : o->Components()) {
      // Cancelled again, because an OnDisable or OnDestroy handler may have arranged new calls.
      scheduler_.CancelOwner(c);
      c->destroyed_ = true;
    }
    o->destroyed_ = true;
    o->activeInHierarchy_ = false;
  }
  auto& siblings = SiblingsOf(obj);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [obj](const auto& p) { return p.get() == obj; });
  if (it != siblings.end()) {
    graveyard_.push_back(*it);
    siblings.erase(it);
  }
}

void World::SwitchScene() {
  const std::string name = pendingScene_;
  // Cleared before any handler or builder runs, so a LoadScene made by one of them survives as the
  // next switch.
  pendingScene_.clear();
  for (auto& root : std::vector<std::shared_ptr<GameObject>>(roots_)) {
    if (!root->keepAcrossScenes_) DestroyNow(root.get());
  }
  // Frees the old screen and also carries out destructions its handlers queued, before the new one
  // is built.
  EndOfFrame();
  CommitPrefs();
  sceneName_ = name;
  // Roots that were kept stay in front and are not woken again: with two left, the new screen's
  // roots begin at index 2.
  const size_t firstNew = roots_.size();
  ++building_;
  scenes_[name](*this);
  --building_;
  std::vector<GameObject*> built;
  for (size_t i = firstNew; i < roots_.size(); ++i) CollectSubtree(roots_[i].get(), built);
  std::erase_if(built, [](GameObject* o) { return !o->ActiveInHierarchy(); });
  AwakeAndEnable(built);
}

// Every component enabled and not yet started runs Start, in creation order, as a walk over all
// components would: one enabled by such a Start joins this frame's starts when it comes later in
// that order; one made during these starts, or coming earlier, waits for the next frame.
void World::RunStarts() {
  if (toStart_.empty()) return;
  // Components made from here on get this serial or a higher one, which tells them apart from the
  // older ones. With madeBefore 10 and a batch of 3 and 7, a Start of 3 that enables 5 makes the
  // batch 3, 5, 7; an enabled 2 or 10 stays in toStart_ for the next frame.
  const uint64_t madeBefore = nextSerial_;
  std::vector<Component*> batch;
  batch.swap(toStart_);
  const auto bySerial = [](const Component* a, const Component* b) {
    return a->serial_ < b->serial_;
  };
  std::sort(batch.begin(), batch.end(), bySerial);
  for (size_t i = 0; i < batch.size(); ++i) {
    Component* c = batch[i];
    if (c->serial_ >= madeBefore) {
      toStart_.push_back(c);
      continue;
    }
    // A component disabled and enabled again before its Start is queued twice; started_ stops the
    // second run. One that is disabled now is dropped, and enabling it queues it again.
    if (c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
    if (!c->IsDestroyed()) JoinUpdates(c);
    // Those that Start enabled and that come later: into the rest of this batch, in order.
    for (auto it = toStart_.begin(); it != toStart_.end();) {
      Component* later = *it;
      if (later->serial_ > c->serial_ && later->serial_ < madeBefore) {
        batch.insert(std::upper_bound(batch.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                      batch.end(), later, bySerial),
                     later);
        it = toStart_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// A started component takes its place among those that are updated, in creation order.
void World::JoinUpdates(Component* c) {
  const auto at = std::lower_bound(
      updaters_.begin(), updaters_.end(), c,
      [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
  updaters_.insert(at, c);
}

void World::RunUpdates(float dt) {
  const size_t count = updaters_.size();
  bool dropped = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (!c->IsActiveAndEnabled()) continue;
    c->Update(dt);
    dropped = dropped || !c->updates_;
  }
  // Removed after the loop, since erasing inside it would shift the indexes.
  if (dropped) std::erase_if(updaters_, [](Component* c) { return !c->updates_; });
}

void World::EndOfFrame() {
  // Repeats because handlers run by DestroyNow may queue further objects. The weak pointers skip
  // those that are already gone.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& weak : batch) {
      if (auto obj = weak.lock(); obj && !obj->IsDestroyed()) {
        DestroyNow(static_cast<GameObject*>(obj.get()));
      }
    }
  }
  if (graveyard_.empty()) return;
  const auto destroyed = [](Component* c) { return c->IsDestroyed(); };
  std::erase_if(components_, destroyed);
  std::erase_if(toStart_, destroyed);
  std::erase_if(updaters_, destroyed);
  // Must come last: the lists above still pointed into these objects.
  graveyard_.clear();
}

// Adds dt to the clock as it is, so rounding can build up over many frames, unlike in Advance.
void World::Tick(float dt) {
  RunFrame(dt, time_ + static_cast<double>(dt));
}

void World::Advance(int64_t ticks) {
  RunFrame(static_cast<float>(SecondsOf(ticks)), SecondsOf(Ticks() + ticks));
}

void World::RunFrame(float dt, double end) {
  if (!pendingScene_.empty()) SwitchScene();
  deltaTime_ = dt;
  // The tween engine reads time_ by reference, so the clock must be set before tweens_.Advance().
  time_ = end;
  ++frameCount_;
  RunStarts();
  RunUpdates(dt);
  tweens_.Advance();
  scheduler_.RunDue(time_);
  EndOfFrame();
  CommitPrefs();
}

void World::CommitPrefs() {
  if (services_.prefs) services_.prefs->Commit();
}

std::optional<double> World::NextDue() const {
  const std::optional<double> call = scheduler_.NextDue();
  const std::optional<double> tween = tweens_.NextEnd();
  if (!call) return tween;
  if (!tween) return call;
  return std::min(*call, *tween);
}

void World::SetApplicationPaused(bool paused) {
  // A copy, because a handler may add components and so grow components_ during the walk.
  const std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
  }
  CommitPrefs();
}

bool World::SendMessage(const std::string& objectName, const std::string& method,
                        const std::string& arg) {
  GameObject* obj = Find(objectName);
  if (!obj) return false;
  bool handled = false;
  // OnMessage stands before `|| handled` so that the remaining components still get the message
  // after one has handled it. Disabled components get it too.
  for (Component* c : obj->Components().ToVector()) handled = c->OnMessage(method, arg) || handled;
  return handled;
}

}  // namespace engine
