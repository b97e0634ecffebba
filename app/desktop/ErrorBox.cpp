#include "app/desktop/ErrorBox.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace upmerge::app {
namespace {

// In the box's group: the first SIGTERM or SIGINT ends every process of the group (the box
// itself, and the child that SDL or zenity shows it from, which inherits this handler or the
// default), the second one of each by its default.
void EndTheGroup(int signal) {
  std::signal(signal, SIG_DFL);
  kill(0, signal);
}

[[noreturn]] void RunBox(pid_t game, const std::string& message) {
  setpgid(0, 0);
  std::signal(SIGTERM, EndTheGroup);
  std::signal(SIGINT, EndTheGroup);
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // the box goes with the game
  if (getppid() != game) _exit(0);   // ... which went before the line above
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Upmerge", message.c_str(), nullptr);
  _exit(0);
}

}  // namespace

void ShowErrorBox(const std::string& message) {
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box < 0) return;
  if (box == 0) RunBox(game, message);
  // The game itself ends on SIGTERM and SIGINT again (SDL had turned them into quit events),
  // and its end ends the box.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace upmerge::app
