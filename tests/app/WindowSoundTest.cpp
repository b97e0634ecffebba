#include <gtest/gtest.h>

#include <string>

#include "app/ProgramRun.h"
#include "app/StoreTempDir.h"

namespace {

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The window on SDL's dummy video driver, its sound on ALSA with a card that does not exist: the
// sound library's complaints stay off the console, and the game's log says once that it plays
// without sound. The window is ended (SIGTERM) once its log tells of the sound, or after 10 s.
TEST(WindowSoundTest, WithoutASoundDeviceTheConsoleStaysQuietAndTheLogSaysItOnce) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  store_test::TempDir dir;
  const std::string log = dir / "upmerge/upmerge.log";
  const std::string shell =
      "export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ALSA_CARD=upmerge-no-such-card "
      "XDG_STATE_HOME='" +
      dir.Path().string() +
      "';"
      " (for i in $(seq 100); do grep -qs sound '" +
      log +
      "' && break; sleep 0.1; done;"
      " kill -TERM $$) &";
  const program_test::Program run =
      program_test::RunProgram("--data-dir '" + (dir / "data") + "'", "", shell);
  EXPECT_EQ(CountOf(run.err, "ALSA lib"), 0) << run.err;
  EXPECT_EQ(CountOf(store_test::ReadBytes(log), "playing without sound"), 1)
      << store_test::ReadBytes(log);
}

}  // namespace
