/*
 * Turns key names into actions on the world: focus moves, button presses, going back and taps on
 * roads. PressGameKey hands the name to Press, which tries each kind of key in turn, and then lets
 * the focus ring catch up with the screen. IsGameKey answers from the same table and helpers
 * without touching a world, so a new kind of key has to be added both there and in Press.
 */
#include "app/common/GameKeys.h"

#include <array>
#include <utility>

#include "app/android/AdvertCard.h"
#include "app/common/QuitPrompt.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "game/board/GameManager.h"
#include "game/screens/SceneNames.h"
#include "scenes/UiKit.h"

namespace upmerge::app {
namespace {

using engine::ui::FocusMove;

constexpr std::array<std::pair<const char*, FocusMove>, 6> kMoves{
    {{"Tab", FocusMove::Next},
     {"Shift+Tab", FocusMove::Previous},
     {"Left", FocusMove::Left},
     {"Right", FocusMove::Right},
     {"Up", FocusMove::Up},
     {"Down", FocusMove::Down}}};

bool IsLetter(const std::string& name) {
  return name.size() == 1 && name[0] >= 'a' && name[0] <= 'z';
}

// The road of a key 1 to 5 (0 to 4), or -1.
int RoadOfKey(const std::string& name) {
  // The digit becomes an index into roadObjList: "3" gives '3' - '1' = 2.
  return name.size() == 1 && name[0] >= '1' && name[0] <= '5' ? name[0] - '1' : -1;
}

// Taps the road's object on the game screen, through the hit test.
void PressRoad(engine::World& world, int road) {
  const GameManager* board = GameManager::Ins;
  // The list may hold fewer roads than there are digit keys, so the index is checked before it is
  // used.
  if (world.SceneName() != kGameScene || !board ||
      road >= static_cast<int>(board->roadObjList.size())) {
    return;
  }
  if (const engine::GameObject* obj = board->roadObjList[static_cast<size_t>(road)].Get()) {
    engine::ui::Tap(world, engine::ui::CentreOf(obj, world));
  }
}

// Escape: back out of the topmost dialog or the game screen; on the bare menu ask to quit.
void PressBack(engine::World& world, MenuEscape menuEscape) {
  // One Escape does one thing: once a cancel button has taken it, the quit prompt is not
  // considered.
  if (engine::ui::PressCancel(world)) return;
  const bool bareMenu = world.SceneName() == kMainScene &&
                        scenes::ui::ShownDialogs(world).empty() && !AdvertCard::Shown(world);
  if (bareMenu && menuEscape == MenuEscape::AsksToQuit) ShowQuitPrompt(world);
}

// Moves, Escape and digits count as taken even when nothing on the screen answers; Return, space
// and letters only when the call they are passed to says so.
bool Press(engine::World& world, const std::string& name, MenuEscape menuEscape) {
  engine::ui::KeyFocus& focus = engine::ui::KeyFocus::Of(world);
  for (const auto& [moveName, move] : kMoves) {
    if (name != moveName) continue;
    focus.Move(world, move);
    return true;
  }
  if (name == "Return" || name == "space") return focus.Press(world);
  if (name == "Escape") {
    PressBack(world, menuEscape);
    return true;
  }
  if (const int road = RoadOfKey(name); road >= 0) {
    PressRoad(world, road);
    return true;
  }
  return IsLetter(name) && engine::ui::PressShortcut(world, name[0]);
}

}  // namespace

bool IsGameKey(const std::string& name) {
  for (const auto& move : kMoves) {
    if (name == move.first) return true;
  }
  // Any letter a to z passes, since which shortcuts exist depends on the screen.
  return name == "Return" || name == "space" || name == "Escape" || RoadOfKey(name) >= 0 ||
         IsLetter(name);
}

bool PressGameKey(engine::World& world, const std::string& name, MenuEscape menuEscape) {
  const bool taken = Press(world, name, menuEscape);
  // Runs after the press, taken or not, because the press may have changed which buttons are
  // there; GameHost::Advance does the same after each frame.
  engine::ui::KeyFocus::Of(world).Follow(world);
  return taken;
}

bool TabLeavesTheGame(engine::World& world, const std::string& name) {
  engine::ui::KeyFocus& focus = engine::ui::KeyFocus::Of(world);
  const FocusMove move = name == "Shift+Tab" ? FocusMove::Previous : FocusMove::Next;
  // The name is tested before GoesRound because `move` is Next for any other key too. On false the
  // ring is left as it was.
  if ((name != "Tab" && name != "Shift+Tab") || !focus.GoesRound(world, move)) return false;
  focus.Hide();
  return true;
}

}  // namespace upmerge::app
