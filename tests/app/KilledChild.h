#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace store_test {

// A forked child that runs `body`, tells the parent whether it held, and then waits until it
// is killed: what a process leaves behind when it dies with SIGKILL.
class KilledChild {
 public:
  explicit KilledChild(const std::function<bool()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const char report = body() ? '1' : '0';
      if (write(fds[1], &report, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(fds[1]);
    char report = 0;
    held_ = pid_ > 0 && read(fds[0], &report, 1) == 1 && report == '1';
    close(fds[0]);
  }
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;
  ~KilledChild() { Kill(); }

  // Whether the body held (it ran and returned true).
  bool Held() const { return held_; }
  // Kills the child with SIGKILL and waits for it; true when it died of that signal.
  bool Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    const bool killed = waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status);
    pid_ = -1;
    return killed;
  }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

}  // namespace store_test
