#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/Component.h"

namespace engine {
class World;
}

// A callback with one object argument.
using LoomAction = std::function<void(const std::any&)>;

// Work to run at the next frame update of the queue.
struct NoDelayedQueueItem {
  LoomAction action;
  std::any param;
};

// Work to run at the first frame update at or after `time`, on the game clock in seconds.
struct DelayedQueueItem {
  LoomAction action;
  std::any param;
  float time = 0;
};

// Hands work from any thread to the main thread: its frame update runs the queued work there.
// This is the only code of the game that takes locks. Each shared list has its own lock, and no
// path holds both, so there is no lock order; callbacks run outside the locks and may queue more.
//
// The instance lock guards the queue that other threads post to against a queue that goes away
// while another thread is about to use it: once the queue is disabled or destroyed (the
// application shutting down), work queued from then on is dropped, and the queue call reports
// false.
//
// Each thread that runs a world has its own queue (`_ins`; the balance simulator runs a world on
// each of several threads). A thread that runs none, such as the Android layer's, posts to the
// queue made last: the only one, outside the simulator.
class Loom : public engine::Component {
 public:
  static inline thread_local bool isInitialized = false;
  static inline thread_local Loom* _ins = nullptr;

  std::vector<NoDelayedQueueItem> listNoDelayActions;
  std::vector<DelayedQueueItem> listDelayedActions;
  std::vector<NoDelayedQueueItem> currentActions;
  std::vector<DelayedQueueItem> currentDelayed;

  ~Loom() override;

  // Main thread only. Creates the queue's object "Loom", kept across screen changes, unless a
  // queue has been initialised already.
  static void Initialize(engine::World& world);
  // Main thread only: Initialize, then the queue (null once it has been disabled).
  static Loom* ins(engine::World& world);

  // Main thread: creates the queue on first use; the due time counts from the current frame.
  static bool AddToQueueNoDelay(engine::World& world, LoomAction taction, std::any param);
  static bool AddToQueueHasDelay(engine::World& world, LoomAction action, std::any param,
                                 float time);
  // Any thread: queues on the existing queue, or drops the work (false) when there is none. The
  // due time counts from the clock of the queue's latest frame update.
  static bool AddToQueueNoDelay(LoomAction taction, std::any param);
  static bool AddToQueueHasDelay(LoomAction action, std::any param, float time);

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void SetIns(Loom* loom);
  void Push(LoomAction action, std::any param, float time, double now);
  void RunNoDelayed();
  void RunDelayed(double now);

  static std::mutex insLock;
  static Loom* shared;              // the queue of threads that run no world; guarded by insLock
  std::mutex noDelayLock;           // guards listNoDelayActions
  std::mutex delayedLock;           // guards listDelayedActions
  std::atomic<double> clockNow{0};  // the game clock at the latest frame update, for producers
  // The lengths of the two lists, set under their locks: a frame with nothing queued takes no
  // lock. Work queued by another thread meanwhile runs at the next frame update.
  std::atomic<size_t> noDelayCount{0};
  std::atomic<size_t> delayedCount{0};
};
