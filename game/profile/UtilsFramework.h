#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
class World;
}  // namespace engine

namespace Utils {

// Calls action once after delaySeconds of game time, as a routine of `owner`: dropped when the
// owner is destroyed or its object deactivated first.
void DelayToInvokeDo(engine::Component& owner, std::function<void()> action, float delaySeconds);

// The whole text of the packaged text resource at `path`, or "" when there is none (logged as an
// error). Logs the path followed by "===txtPathAndName" first.
std::string ReadTxt(engine::World& world, const std::string& path);

}  // namespace Utils
