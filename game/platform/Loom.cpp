/*
 * Collects actions and runs them inside the queue's own frame update, immediate ones first, then
 * the delayed ones that have come due. Calls given a world create the queue on first use, on an
 * object kept across scenes; calls without one need a queue that already exists. Each list has its
 * own lock, held while items move in or out but not while actions run.
 */
#include "game/platform/Loom.h"

#include <algorithm>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/World.h"

std::mutex Loom::insLock;
Loom* Loom::shared = nullptr;

Loom::~Loom() {
  // A queue torn down without its destroy call (its world going away mid-teardown) must not
  // leave a dangling instance behind.
  if (_ins == this) {
    SetIns(nullptr);
    isInitialized = false;
  }
}

// The old _ins is compared with shared, so _ins has to change last; clearing one queue leaves
// shared alone when it points to another.
void Loom::SetIns(Loom* loom) {
  std::lock_guard<std::mutex> guard(insLock);
  if (loom) {
    shared = loom;
  } else if (shared == _ins) {
    shared = nullptr;
  }
  _ins = loom;
}

void Loom::Initialize(engine::World& world) {
  if (isInitialized) return;
  isInitialized = true;
  engine::GameObject* obj = world.CreateObject("Loom");
  Loom* loom = obj->AddComponent<Loom>();
  SetIns(loom);
  world.KeepAcrossScenes(obj);
}

Loom* Loom::ins(engine::World& world) {
  Initialize(world);
  return _ins;
}

bool Loom::AddToQueueNoDelay(engine::World& world, LoomAction taction, std::any param) {
  return AddToQueueHasDelay(world, std::move(taction), std::move(param), 0);
}

bool Loom::AddToQueueHasDelay(engine::World& world, LoomAction action, std::any param, float time) {
  Loom* queue = ins(world);
  if (!queue) return false;
  queue->Push(std::move(action), std::move(param), time, world.Time());
  return true;
}

bool Loom::AddToQueueNoDelay(LoomAction taction, std::any param) {
  return AddToQueueHasDelay(std::move(taction), std::move(param), 0);
}

bool Loom::AddToQueueHasDelay(LoomAction action, std::any param, float time) {
  // Holding the lock through the push keeps a teardown, which needs it in SetIns, from unsetting
  // the queue halfway. The delay counts from the clock last stored by the queue.
  std::lock_guard<std::mutex> guard(insLock);
  Loom* queue = _ins ? _ins : shared;
  if (!queue) return false;
  queue->Push(std::move(action), std::move(param), time, queue->clockNow.load());
  return true;
}

void Loom::Push(LoomAction action, std::any param, float time, double now) {
  if (time != 0) {
    // With the clock at 12, a time of 0.5 falls due at 12.5; a negative time is already due at the
    // next pass.
    const auto due = static_cast<float>(now + static_cast<double>(time));
    std::lock_guard<std::mutex> guard(delayedLock);
    listDelayedActions.push_back({std::move(action), std::move(param), due});
    delayedCount = listDelayedActions.size();
  } else {
    std::lock_guard<std::mutex> guard(noDelayLock);
    listNoDelayActions.push_back({std::move(action), std::move(param)});
    noDelayCount = listNoDelayActions.size();
  }
}

void Loom::Awake() {
  SetIns(this);
  isInitialized = true;
  clockNow = world().Time();
}

void Loom::Update(float /*dt*/) {
  const double now = world().Time();
  clockNow = now;
  RunNoDelayed();
  RunDelayed(now);
}

void Loom::RunNoDelayed() {
  if (noDelayCount == 0) return;
  {
    std::lock_guard<std::mutex> guard(noDelayLock);
    currentActions.clear();
    // Taking the whole list first lets a running action queue another without blocking on this
    // lock; the new one waits for the next frame.
    currentActions.swap(listNoDelayActions);
    noDelayCount = 0;
  }
  for (const NoDelayedQueueItem& item : currentActions) item.action(item.param);
  currentActions.clear();  // what they hold goes now, not at the next queued work
}

void Loom::RunDelayed(double now) {
  if (delayedCount == 0) return;
  {
    std::lock_guard<std::mutex> guard(delayedLock);
    currentDelayed.clear();
    // Due items move out in queue order; the rest keep theirs.
    auto due = std::stable_partition(
        listDelayedActions.begin(), listDelayedActions.end(),
        [now](const DelayedQueueItem& item) { return now < static_cast<double>(item.time); });
    // Items not yet due stay in front: at 5, times 6, 5, 4 leave 6 queued and run 5, then 4.
    currentDelayed.assign(std::make_move_iterator(due),
                          std::make_move_iterator(listDelayedActions.end()));
    listDelayedActions.erase(due, listDelayedActions.end());
    delayedCount = listDelayedActions.size();
  }
  for (const DelayedQueueItem& item : currentDelayed) item.action(item.param);
  currentDelayed.clear();
}

void Loom::OnDisable() {
  // isInitialized stays true here, so until OnDestroy resets it, ins() gives null instead of
  // making another queue.
  if (_ins == this) SetIns(nullptr);
}

void Loom::OnDestroy() {
  if (_ins == this) SetIns(nullptr);
  // With no queue left (the application shutting down), a later world starts afresh.
  isInitialized = _ins != nullptr;
}
