#include "scenes/Scenes.h"

#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "scenes/GameScene.h"

namespace scenes {
namespace {

// A screen that shows only its name, until its real screen data exists.
void BuildPlaceholder(engine::World& world, const char* title) {
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>();
  auto* background = canvas->AddComponent<engine::Image>();
  background->sprite = "background";
  background->raycastTarget = false;
  engine::GameObject* label = world.CreateObject("Title", canvas);
  label->sizeDelta = {700, 120};
  auto* text = label->AddComponent<engine::Text>();
  text->text = title;
  text->fontSize = 64;
}

}  // namespace

void RegisterAllScenes(engine::World& world) {
  world.RegisterScene(kGameScene, BuildGameScene);
  for (const char* name : {kLoadingScene, kMainScene}) {
    world.RegisterScene(name, [name](engine::World& w) { BuildPlaceholder(w, name); });
  }
}

}  // namespace scenes
