#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/screens/SceneNames.h"

namespace upmerge::app {

// The command line of the program, for both frontends.
struct Options {
  bool headless = false;
  std::optional<std::string> dataDir;
  uint32_t seed = 0;
  bool seedGiven = false;
  std::string scene = kLoadingScene;
  std::optional<std::string> systemLanguage;
  // The system's colour scheme ("light" or "dark") and its wish for less motion, which a first
  // run takes its theme and motion from.
  std::optional<std::string> systemColorScheme;
  bool systemReducedMotion = false;
  std::optional<double> now;
  std::optional<std::string> script;
  std::optional<std::string> assetsDir;
  int windowWidth = 450;
  int windowHeight = 800;
  bool windowGiven = false;  // --window was given: the window does not open at its kept size
  bool noAds = false;
  bool allAds = false;    // the window shows every simulated advert's card, not only rewarded
  bool safeArea = false;  // the window (or headless screen) simulates a phone's notch and bar
  bool verbose = false;   // the window's console shows information lines too
  // The balance simulator: --simulate N games, and how it plays them.
  std::optional<int64_t> simulate;
  std::string policy = "random";
  std::optional<int> threads;  // default: every core
  int startTier = 1;
  std::optional<int> startValue;  // bought in the start-from chooser; none: it is closed
  std::optional<std::string> outDir;
  // Folders of simulator runs drawn side by side in one chart (in --out).
  std::vector<std::string> compare;
  // The simulated game, or what the player does in the window, as a headless driver script.
  std::optional<std::string> record;
};

}  // namespace upmerge::app
