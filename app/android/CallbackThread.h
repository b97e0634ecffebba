#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace upmerge::app {

// The Android layer's own thread, from which its calls into the game start, as on a phone. Run
// hands one job to the thread and waits until it has run there, so a run stays deterministic
// while the game's main-thread queue still receives its work from another thread.
class CallbackThread {
 public:
  CallbackThread();
  ~CallbackThread();
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  void Run(const std::function<void()>& job);

 private:
  void Loop();

  std::mutex lock_;
  std::condition_variable wake_;
  const std::function<void()>* job_ = nullptr;  // the job waiting to run, or null
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace upmerge::app
