/*
 * Ties each scene name to the function that builds it, so that the world can look up a screen's
 * builder by name.
 */
#include "scenes/Scenes.h"

#include "engine/World.h"
#include "game/screens/SceneNames.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace scenes {

void RegisterAllScenes(engine::World& world) {
  world.RegisterScene(kLoadingScene, BuildLoadingScene);
  world.RegisterScene(kMainScene, BuildMainScene);
  world.RegisterScene(kGameScene, BuildGameScene);
}

}  // namespace scenes
