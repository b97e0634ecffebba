/*
 * Translates road and back keys into actions on the world, and into the script lines that repeat
 * them. Each command function tests the same conditions as its key function, so the two must
 * change together or a replay will differ from the play. The game screen is looked up anew at each
 * key, so no pointer to it is kept across scene changes.
 */
#include "app/common/GameKeys.h"

#include "app/android/AdvertCard.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/HitTest.h"
#include "game/board/GameManager.h"
#include "game/screens/GameScene.h"
#include "game/screens/SceneNames.h"

namespace upmerge::app {
namespace {

GameScene* ShownGameScreen(const engine::World& world) {
  const engine::GameObject* obj = world.Find(kGameScene);
  return obj ? obj->GetComponent<GameScene>() : nullptr;
}

// The road object of a road key on the game screen, or null.
const engine::GameObject* RoadOfKey(const engine::World& world, int road) {
  const GameManager* board = GameManager::Ins;
  // Roads count from 0: with five in the list, 0 to 4 pass, and a negative or larger number gives
  // null.
  if (!ShownGameScreen(world) || !board || road < 0 ||
      road >= static_cast<int>(board->roadObjList.size())) {
    return nullptr;
  }
  return board->roadObjList[static_cast<size_t>(road)].Get();
}

}  // namespace

KeyAction PressRoadKey(engine::World& world, int road) {
  // The tap is aimed at the road's centre point, so whatever the hit test finds there receives it.
  if (const engine::GameObject* obj = RoadOfKey(world, road)) {
    engine::ui::Tap(world, engine::ui::CentreOf(obj, world));
  }
  return KeyAction::None;
}

KeyAction PressBackKey(engine::World& world) {
  // Tested before the screen, otherwise Escape during an advert would quit or leave the game.
  if (AdvertCard::Shown(world)) return KeyAction::None;  // the advert holds the screen
  GameScene* screen = ShownGameScreen(world);
  if (!screen) return KeyAction::Quit;
  screen->OnExitBtn();
  return KeyAction::None;
}

std::optional<std::string> RoadKeyCommand(const engine::World& world, int road) {
  const engine::GameObject* obj = RoadOfKey(world, road);
  if (!obj) return std::nullopt;
  return "tap " + obj->Name();  // the road objects' names are their own
}

std::optional<std::string> BackKeyCommand(const engine::World& world) {
  // These are the cases where PressBackKey does nothing or quits, neither of which a tap can
  // repeat.
  if (AdvertCard::Shown(world) || !ShownGameScreen(world)) return std::nullopt;
  return "tap TopBar/OnExitBtn";
}

}  // namespace upmerge::app
