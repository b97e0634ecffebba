#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "app/common/Options.h"
#include "app/headless/ScriptRecorder.h"

namespace engine {
class GameObject;
}

namespace upmerge::app {

class GameHost;

// The window's --record FILE: what the player does, written as it happens as a headless driver
// script that reproduces it (for bug reports). It starts with how to run it and with every saved
// value the game starts from; then come the frames, which run exactly 1/60 s each while
// recording, and between them the taps, the keys, and the background changes; a dump
// ends it.
class PlayRecording {
 public:
  // Opens FILE and writes the start; null with `error` when it cannot be written. Called once
  // the host has started and before its first frame.
  static std::unique_ptr<PlayRecording> Open(const Options& options, GameHost& host,
                                             std::string& error);

  // Runs the frames of 1/60 s that `seconds` of real time, with what was left over before, make
  // up (a few at most, after a stall).
  void Frames(GameHost& host, double seconds);
  // A tap on `target` (or the key that taps it), noted before it acts.
  void Tap(GameHost& host, const engine::GameObject* target);
  void Line(const std::string& line);
  // Ends the script with the last frames and a dump.
  void Finish();

 private:
  explicit PlayRecording(const std::string& path) : file_(path, std::ios::trunc) {}
  void Write();

  std::ofstream file_;
  ScriptRecorder recorder_;
  double owed_ = 0;  // real time not yet run as frames
};

}  // namespace upmerge::app
