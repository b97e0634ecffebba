#pragma once

// The names of the game's screens: the runtime loads a screen by its name, and the object of a
// screen's controller bears it too.
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kGameScene = "GameScene";
