#pragma once

namespace upmerge::app {

class ScriptLine;
struct Session;

// The handlers of the script commands, by family; CommandTable.cpp maps names to them.

// Time and the application (TimeCommands.cpp).
void Wait(Session& session, const ScriptLine& line);
void Frames(Session& session, const ScriptLine& line);
// Frames, each drawn offscreen as a window would draw it, timed.
void Render(Session& session, const ScriptLine& line);
void AdvanceClock(Session& session, const ScriptLine& line);
void Background(Session& session, const ScriptLine& line);
void Foreground(Session& session, const ScriptLine& line);

// Taps and screens (InputCommands.cpp).
void Tap(Session& session, const ScriptLine& line);
void TapAt(Session& session, const ScriptLine& line);
void Load(Session& session, const ScriptLine& line);
// A key press as the window takes it (app/common/GameKeys.h).
void Key(Session& session, const ScriptLine& line);
void Quit(Session& session, const ScriptLine& line);

// The saved-value store (PrefCommands.cpp).
void Pref(Session& session, const ScriptLine& line);

// Output (OutputCommands.cpp).
void Dump(Session& session, const ScriptLine& line);
void Tree(Session& session, const ScriptLine& line);
void Screenshot(Session& session, const ScriptLine& line);

// The device and the Android layer (PlatformCommands.cpp).
void Network(Session& session, const ScriptLine& line);
void Reward(Session& session, const ScriptLine& line);

// The board (BoardCommands.cpp).
void TapCell(Session& session, const ScriptLine& line);

}  // namespace upmerge::app
