#include "app/desktop/Keys.h"

#include "app/android/AdvertCard.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/HitTest.h"
#include "game/board/GameManager.h"
#include "game/screens/GameScene.h"
#include "game/screens/SceneNames.h"

namespace upmerge::app {
namespace {

// The road index of a digit key 1..5 (main row or keypad), or -1.
int RoadOfKey(SDL_Keycode key) {
  if (key >= SDLK_1 && key <= SDLK_5) return static_cast<int>(key - SDLK_1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_5) return static_cast<int>(key - SDLK_KP_1);
  return -1;
}

GameScene* ShownGameScreen(const engine::World& world) {
  const engine::GameObject* obj = world.Find(kGameScene);
  return obj ? obj->GetComponent<GameScene>() : nullptr;
}

}  // namespace

KeyAction PressKey(engine::World& world, SDL_Keycode key) {
  GameScene* screen = ShownGameScreen(world);
  if (key == SDLK_ESCAPE) {
    if (AdvertCard::Shown(world)) return KeyAction::None;  // the advert holds the screen
    if (!screen) return KeyAction::Quit;
    screen->OnExitBtn();
    return KeyAction::None;
  }
  const int road = RoadOfKey(key);
  const GameManager* board = GameManager::Ins;
  if (screen && board && road >= 0 && road < static_cast<int>(board->roadObjList.size())) {
    if (const engine::GameObject* obj = board->roadObjList[static_cast<size_t>(road)].Get()) {
      engine::ui::Tap(world, engine::ui::CentreOf(obj, world));
    }
  }
  return KeyAction::None;
}

}  // namespace upmerge::app
