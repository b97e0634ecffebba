/*
 * Passes one job pointer between two threads under a single lock: Run sets it and waits for null,
 * Loop runs the job and clears it.
 */
#include "app/android/CallbackThread.h"

namespace upmerge::app {

CallbackThread::CallbackThread() : thread_([this] { Loop(); }) {}

CallbackThread::~CallbackThread() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void CallbackThread::Run(const std::function<void()>& job) {
  std::unique_lock<std::mutex> guard(lock_);
  // A pointer is enough, since the caller's function outlives the wait below.
  job_ = &job;
  wake_.notify_all();
  wake_.wait(guard, [this] { return job_ == nullptr; });
}

// The job runs with the lock held, so it must not call Run on this object: that would wait for a
// lock its own thread holds.
void CallbackThread::Loop() {
  std::unique_lock<std::mutex> guard(lock_);
  while (true) {
    wake_.wait(guard, [this] { return stop_ || job_ != nullptr; });
    if (stop_) return;
    (*job_)();
    job_ = nullptr;
    wake_.notify_all();
  }
}

}  // namespace upmerge::app
