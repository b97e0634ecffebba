#include "engine/World.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace engine {
namespace {

void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
  out.push_back(obj);
  for (GameObject* child : obj->Children()) CollectSubtree(child, out);
}

}  // namespace

World::World(Services services) : services_(services) {}

World::~World() {
  for (auto& root : std::vector<std::shared_ptr<GameObject>>(roots_)) DestroyNow(root.get());
  components_.clear();
  graveyard_.clear();
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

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
  SiblingsOf(raw).push_back(std::move(obj));
  return raw;
}

GameObject* World::Instantiate(const Prefab& prefab, GameObject* parent) {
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

void World::KeepAcrossScenes(GameObject* obj) {
  while (obj->Parent()) obj = obj->Parent();
  obj->keepAcrossScenes_ = true;
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) CollectSubtree(r.get(), out);
  return out;
}

GameObject* World::Find(const std::string& name) const {
  for (GameObject* obj : AllObjects()) {
    if (obj->Name() == name && obj->ActiveInHierarchy()) return obj;
  }
  return nullptr;
}

std::vector<std::shared_ptr<GameObject>>& World::SiblingsOf(const GameObject* obj) {
  return obj->parent_ ? obj->parent_->children_ : roots_;
}

void World::OnComponentAdded(Component* component) {
  components_.push_back(component);
  if (building_ > 0 || !component->gameObject()->ActiveInHierarchy()) return;
  AwakeAndEnable({component->gameObject()});
}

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
    c->OnEnable();
  }
}

void World::DisableComponent(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  c->OnDisable();
}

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
      scheduler_.CancelOwner(c);
      c->destroyed_ = true;
    }
    o->destroyed_ = true;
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
  pendingScene_.clear();
  for (auto& root : std::vector<std::shared_ptr<GameObject>>(roots_)) {
    if (!root->keepAcrossScenes_) DestroyNow(root.get());
  }
  EndOfFrame();
  CommitPrefs();
  sceneName_ = name;
  const size_t firstNew = roots_.size();
  ++building_;
  scenes_[name](*this);
  --building_;
  std::vector<GameObject*> built;
  for (size_t i = firstNew; i < roots_.size(); ++i) CollectSubtree(roots_[i].get(), built);
  std::erase_if(built, [](GameObject* o) { return !o->ActiveInHierarchy(); });
  AwakeAndEnable(built);
}

void World::RunStarts() {
  const std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
}

void World::RunUpdates(float dt) {
  const std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (c->started_ && c->IsActiveAndEnabled()) c->Update(dt);
  }
}

void World::EndOfFrame() {
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& weak : batch) {
      if (auto obj = weak.lock(); obj && !obj->IsDestroyed()) {
        DestroyNow(static_cast<GameObject*>(obj.get()));
      }
    }
  }
  std::erase_if(components_, [](Component* c) { return c->IsDestroyed(); });
  graveyard_.clear();
}

void World::Tick(float dt) {
  if (!pendingScene_.empty()) SwitchScene();
  deltaTime_ = dt;
  time_ += static_cast<double>(dt);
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

void World::SetApplicationPaused(bool paused) {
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
  for (Component* c : obj->Components()) handled = c->OnMessage(method, arg) || handled;
  return handled;
}

}  // namespace engine
