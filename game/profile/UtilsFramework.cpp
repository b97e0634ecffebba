/*
 * Hands delayed calls to the owning component and reads text resources through the world's
 * services.
 */
#include "game/profile/UtilsFramework.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace Utils {

void DelayToInvokeDo(engine::Component& owner, std::function<void()> action, float delaySeconds) {
  owner.DelayCall(delaySeconds, std::move(action));
}

std::string ReadTxt(engine::World& world, const std::string& path) {
  world.log().Info(path + "===txtPathAndName");
  auto text = world.services().text->Read(path);
  // A resource that exists but is empty also returns "", without the error.
  if (!text) {
    world.log().Error("no text resource at " + path);
    return "";
  }
  return *text;
}

}  // namespace Utils
