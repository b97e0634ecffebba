#include "app/desktop/Desktop.h"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "app/audio/SdlAudio.h"
#include "app/common/DesktopLog.h"
#include "app/common/Environment.h"
#include "app/common/GameHost.h"
#include "app/common/PlayRecording.h"
#include "app/common/WindowPlace.h"
#include "app/desktop/DesktopLoop.h"
#include "app/desktop/DesktopScheme.h"
#include "app/desktop/ErrorBox.h"
#include "app/desktop/GameWindow.h"
#include "app/render/Font.h"
#include "app/store/SqlitePrefs.h"

namespace upmerge::app {
namespace {

// SDL's video for the length of a run.
struct SdlVideo {
  bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlVideo() { SDL_Quit(); }
};

// Without a display server SDL falls back to drivers that show nothing; those count as a
// display only when asked for by name.
bool HasDisplay() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  return driver != "offscreen" && driver != "dummy";
}

int Fail(const std::string& message) {
  std::cerr << "upmerge: " << message << '\n';
  return 1;
}

// A start that fails once there is a display also says so in a box, for a player who started
// the game from a menu and sees no console.
int FailInBox(const std::string& message) {
  const int status = Fail(message);
  ShowErrorBox(message);
  return status;
}

// The options of a window run: the saves go to the user's data folder unless told otherwise.
bool WithDataDir(Options& options) {
  if (!options.dataDir) options.dataDir = DefaultUserDataDir();
  return options.dataDir.has_value();
}

// Where the window opens: where it was left, unless a size is asked for; on a display there is.
WindowPlace PlaceToOpen(const Options& options) {
  WindowPlace place{0, 0, options.windowWidth, options.windowHeight, false, true};
  if (!options.windowGiven) {
    if (const std::optional<WindowPlace> kept = LoadWindowPlace(*options.dataDir)) place = *kept;
  }
  return Settle(place, GameWindow::Displays(), GameWindow::kLeastWidth, GameWindow::kLeastHeight);
}

}  // namespace

int RunDesktop(const Options& given) {
  SdlVideo video;
  if (!video.ok || !HasDisplay()) {
    return Fail("no display available; run with --headless to play without a window");
  }
  Options options = given;
  if (!WithDataDir(options)) {
    return Fail("no folder for the saves: set HOME or XDG_DATA_HOME, or give --data-dir DIR");
  }
  // A first run takes its theme from the desktop's colour scheme, unless told one.
  if (!options.systemColorScheme)
    options.systemColorScheme = DesktopPrefersDark() ? "dark" : "light";
  std::string error;
  std::unique_ptr<render::Font> font = render::Font::OpenDefault(error);
  if (!font) return Fail(error);

  // Declared in this order so that the world ends (and the store is flushed) before the sound
  // and the font go.
  audio::SdlAudio sound;
  DesktopLog logFile(DefaultUserStateDir(), options.verbose, std::cerr);
  GameHost host(options, {.openStore = SavesIn(options.dataDir), .audio = &sound});
  logFile.Attach(host.log());
  sound.Open(host.log());
  if (!host.Start(error)) return FailInBox(error);
  std::unique_ptr<GameWindow> window =
      GameWindow::Open(PlaceToOpen(options), *font, options.safeArea, error);
  if (!window) return Fail(error);
  std::unique_ptr<PlayRecording> recording;
  if (options.record) {
    recording = PlayRecording::Open(options, host, error);
    if (!recording) return Fail(error);
  }
  DesktopLoop(host, *window, recording.get()).Run();
  if (!SaveWindowPlace(*options.dataDir, window->Place(), error)) host.log().Error(error);
  return host.Stop() ? 0 : 1;
}

}  // namespace upmerge::app
