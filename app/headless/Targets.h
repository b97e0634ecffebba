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

// Taps the centre of `obj` through the hit test: whatever takes taps on top there gets it, as
// with a finger. A tap that reaches no handler does nothing.
void TapCentreOf(const engine::World& world, const engine::GameObject* obj);

}  // namespace upmerge::app
