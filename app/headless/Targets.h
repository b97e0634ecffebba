#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace upmerge::app {

// The one active object named `path`, or whose path in the tree ends with the '/'-separated
// `path` ("gameOverBox/OnPlayBtn"). Throws ScriptError when none or several match.
engine::GameObject* FindActiveByPath(const engine::World& world, const std::string& path);

// The driver line that taps `obj` as a finger on its centre does: `tapcell ROAD ROW` for a block
// on the board, else `tap` with the shortest end of its path that no other active object has.
std::string TapCommand(const engine::World& world, const engine::GameObject* obj);

// Taps the centre of `obj` through the hit test: whatever takes taps on top there gets it, as
// with a finger. A tap that reaches no handler does nothing.
void TapCentreOf(const engine::World& world, const engine::GameObject* obj);

}  // namespace upmerge::app
