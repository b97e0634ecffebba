// The Android stand-in's own thread, as the page has it: a page runs the game on one thread, so
// a job runs where it is handed over. The game's channel still queues the stand-in's calls for
// the game's next frame, as on a phone.
#include "app/android/CallbackThread.h"

namespace upmerge::app {

CallbackThread::CallbackThread() = default;

CallbackThread::~CallbackThread() = default;

void CallbackThread::Run(const std::function<void()>& job) {
  job();
}

}  // namespace upmerge::app
