#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/android/AndroidStandIn.h"
#include "app/common/FileTextResources.h"
#include "app/common/Options.h"
#include "app/render/Letterbox.h"
#include "engine/FakeServices.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/World.h"

namespace upmerge::app {

// The names of the game's screens, for checking a first screen before a run.
std::vector<std::string> SceneNames();
bool IsSceneName(const std::string& name);

// Opens the saved-value store of a run, logging to `log`; null with a one-line `error` when it
// cannot.
using StoreOpener =
    std::function<std::unique_ptr<engine::PrefsStore>(engine::Log& log, std::string& error)>;

// What a frontend plugs into a run. Null: a store in memory, the host's own device (its wall
// clock moves with game time), the desktop stand-in for the Android layer, and no sound.
struct HostBackends {
  StoreOpener openStore;
  engine::DeviceServices* device = nullptr;
  engine::AndroidBridge* bridge = nullptr;
  engine::AudioOutput* audio = nullptr;
};

// One run of the game, the composition root of every frontend (window, page, headless driver):
// the log, the saved-value store, the game data, the device, the random source, the Android
// stand-in, and the world with every screen registered and the first one on its way.
//
// Construction only makes the log, so that a frontend can attach its sinks before anything is
// logged; Start does the rest.
class GameHost {
 public:
  explicit GameHost(const Options& options, HostBackends backends = {});
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Opens the store and builds the world; the first screen loads at the first Tick. On failure
  // (the store does not open, the first screen is unknown) returns false with a one-line `error`.
  bool Start(std::string& error);

  engine::Log& log() { return log_; }
  engine::World& world() { return *world_; }
  const engine::World& world() const { return *world_; }
  engine::PrefsStore& prefs() { return *store_; }
  // The host's own device; the one in use unless the frontend brought its own.
  engine::ManualDevice& device() { return device_; }
  // The window the options ask for and the game's view in it, which the world's screen is
  // (the window's frontend sets the screen from its real window every frame instead).
  const render::WindowView& window() const { return window_; }
  const std::string& AssetsDir() const { return text_.AssetsDir(); }
  // The desktop stand-in for the Android layer: its simulated adverts and its shake.
  AndroidStandIn& android() { return android_; }
  // How far the picture is moved sideways this frame: a vibration shakes it, by turns left and
  // right, unless the player asked for reduced motion.
  int ShakeOffset() const;
  // The seed of the random source, and the wall clock at game time 0: what a replay of the run
  // needs to start alike (--seed, --now).
  uint32_t Seed() const { return seed_; }
  double StartTime() const { return wallAtStart_; }

  // One frame of `ticks` whole ticks of game time; the wall clock moves on by as much, and so do
  // the Android layer's adverts.
  void Advance(int64_t ticks);
  // One frame of dt game seconds, to the nearest tick (a frame of real time).
  void Tick(float dt) { Advance(engine::TicksIn(dt)); }
  // Moves the wall clock without running frames (the player was away).
  void AdvanceClock(double seconds);
  // Commits what was written so far; from then on store writes go to a scratch store that is
  // thrown away, so that a run that stopped on an error leaves the saves as they were, even
  // while the world is torn down.
  void DiscardLaterWrites();
  // Destroys the world and commits what its last calls wrote, while log sinks that do not
  // outlive the host still listen. False when the store could not keep it (the store's log
  // line says why). Nothing may use the world afterwards.
  bool Stop();

 private:
  engine::DeviceServices& DeviceInUse() { return backends_.device ? *backends_.device : device_; }

  Options options_;
  render::WindowView window_;
  engine::Log log_;
  std::unique_ptr<engine::PrefsStore> store_;
  engine::MemoryPrefs scratch_;
  FileTextResources text_;
  engine::ManualDevice device_;
  // The wall clock at game time 0; the clock reads this plus the game time, so that many small
  // frames added to a large Unix time do not drift.
  double wallAtStart_ = 0;
  HostBackends backends_;
  AndroidStandIn android_;
  uint32_t seed_;
  engine::Random random_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace upmerge::app
