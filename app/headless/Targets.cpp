/*
 * Turns script names into live objects and objects back into script lines. Lookup and command
 * writing share one suffix match over active objects, so a path that TapCommand shortens until it
 * is unique resolves the same way in FindActiveByPath while the tree is unchanged. Taps go to a
 * screen point, not straight to the object.
 */
#include "app/headless/Targets.h"

#include <vector>

#include "app/headless/ScriptLine.h"
#include "engine/World.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"

namespace upmerge::app {
namespace {

bool PathEndsWith(const std::string& full, const std::string& suffix) {
  if (full.size() < suffix.size()) return false;
  if (full.compare(full.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  // The suffix must start at a name boundary: "box/OnPlayBtn" does not match
  // "gameOverbox/OnPlayBtn". Testing equal sizes first keeps the index from wrapping below zero.
  return full.size() == suffix.size() || full[full.size() - suffix.size() - 1] == '/';
}

// The active objects whose path ends with `path`, in tree order. Only an object named like the
// path's last part can match: the whole path is built for those.
std::vector<engine::GameObject*> ActiveByPath(const engine::World& world, const std::string& path) {
  // Without a '/', rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  std::vector<engine::GameObject*> found = world.FindAllActive(path.substr(path.rfind('/') + 1));
  std::erase_if(
      found, [&path](const engine::GameObject* obj) { return !PathEndsWith(obj->Path(), path); });
  return found;
}

}  // namespace

engine::GameObject* FindActiveByPath(const engine::World& world, const std::string& path) {
  const std::vector<engine::GameObject*> found = ActiveByPath(world, path);
  if (found.empty()) throw ScriptError("no active object matches: " + path);
  if (found.size() > 1) {
    std::string paths;
    for (engine::GameObject* obj : found) paths += (paths.empty() ? "" : ", ") + obj->Path();
    throw ScriptError("several active objects match " + path + ": " + paths);
  }
  return found[0];
}

std::string TapCommand(const engine::World& world, const engine::GameObject* obj) {
  const GameManager* board = GameManager::Ins;
  const BlockItem* block = BlockItem::Of(obj);
  // Hint blocks are named by path instead of by cell.
  if (board && block && !block->isHintBlock) {
    return "tapcell " + std::to_string(GameManager::CellIndex(block->blockInfo.x)) + " " +
           std::to_string(GameManager::CellIndex(block->blockInfo.y));
  }
  std::string path = obj->Name();
  // Prepends one parent per round until a single active object matches: with two active
  // "OnPlayBtn", the result may be "gameOverBox/OnPlayBtn".
  for (const engine::GameObject* above = obj->Parent(); above; above = above->Parent()) {
    if (ActiveByPath(world, path).size() == 1) break;
    path = above->Name() + "/" + path;
  }
  return "tap " + path;
}

void TapCentreOf(const engine::World& world, const engine::GameObject* obj) {
  engine::ui::KeyFocus::Of(world).Hide();  // a finger, not a key
  engine::ui::Tap(world, engine::ui::CentreOf(obj, world));
}

}  // namespace upmerge::app
