#pragma once

#include <cmath>
#include <memory>

#include "engine/FakeServices.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace testing_support {

// A world with in-memory backends and a manual clock: the fixture of every game test.
struct TestWorld {
  engine::Log log;
  engine::LogRecorder logLines{log};
  engine::MemoryPrefs prefs;
  engine::PrefsStore* store = &prefs;  // the store the next Reset() hands the world
  engine::MemoryText text;
  engine::ManualDevice device;
  engine::RecordingBridge bridge;
  engine::RecordingAudio audio;
  engine::Random random{1};
  std::unique_ptr<engine::World> world;

  // The game's price table, as the game ships it.
  TestWorld() {
    text.files["Cfg/道具配置表"] = R"([{"ID": "3", "Price": "100"}])";
    Reset();
  }

  engine::Services Services() { return {&log, store, &text, &device, &bridge, &audio, &random}; }
  // A fresh world over the same backends (as after a restart of the app).
  void Reset() {
    world.reset();
    world = std::make_unique<engine::World>(Services());
  }
  engine::World& operator*() { return *world; }
  engine::World* operator->() { return world.get(); }

  // Runs frames of 1/fps seconds until `seconds` of game time have passed (the last frame may
  // be shorter).
  void Advance(double seconds, double fps = 60) {
    const double step = 1.0 / fps;
    double left = seconds;
    while (left > 1e-9) {
      const double dt = std::min(step, left);
      world->Tick(static_cast<float>(dt));
      left -= dt;
    }
  }
};

}  // namespace testing_support
