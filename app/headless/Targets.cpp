#include "app/headless/Targets.h"

#include <vector>

#include "app/headless/ScriptLine.h"
#include "engine/World.h"
#include "engine/ui/HitTest.h"

namespace upmerge::app {
namespace {

bool PathEndsWith(const std::string& full, const std::string& suffix) {
  if (full.size() < suffix.size()) return false;
  if (full.compare(full.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  return full.size() == suffix.size() || full[full.size() - suffix.size() - 1] == '/';
}

}  // namespace

engine::GameObject* FindActiveByPath(const engine::World& world, const std::string& path) {
  std::vector<engine::GameObject*> found;
  for (engine::GameObject* obj : world.AllObjects()) {
    if (obj->ActiveInHierarchy() && PathEndsWith(obj->Path(), path)) found.push_back(obj);
  }
  if (found.empty()) throw ScriptError("no active object matches: " + path);
  if (found.size() > 1) {
    std::string paths;
    for (engine::GameObject* obj : found) paths += (paths.empty() ? "" : ", ") + obj->Path();
    throw ScriptError("several active objects match " + path + ": " + paths);
  }
  return found[0];
}

void TapCentreOf(const engine::World& world, const engine::GameObject* obj) {
  engine::ui::Tap(world, engine::ui::CentreOf(obj, world));
}

}  // namespace upmerge::app
