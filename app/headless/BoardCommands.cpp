#include <string>

#include "app/headless/Commands.h"
#include "app/headless/ScriptLine.h"
#include "app/headless/Session.h"
#include "app/headless/Targets.h"
#include "game/board/GameManager.h"

namespace upmerge::app {

// Taps the block that the grid holds at a cell, through the hit test: outside item use the tap
// reaches the road behind the block, as a finger's would.
void TapCell(Session& session, const ScriptLine& line) {
  GameManager* board = GameManager::Ins;
  if (!board) throw ScriptError("tapcell: no board on this screen");
  const int32_t road = ParseInt(line.Arg(0), "a road index");
  const int32_t row = ParseInt(line.Arg(1), "a row index");
  if (road < 0 || road >= GameManager::kRoadCount || row < 0 || row >= GameManager::kRowCount) {
    throw ScriptError("tapcell: no cell " + line.Arg(0) + " " + line.Arg(1) + " (roads 0-" +
                      std::to_string(GameManager::kRoadCount - 1) + ", rows 0-" +
                      std::to_string(GameManager::kRowCount - 1) + ")");
  }
  const GameManager::BlockRef* entry = board->Entry(road, row);
  if (!entry || !*entry) {
    throw ScriptError("tapcell: cell " + line.Arg(0) + " " + line.Arg(1) + " is empty");
  }
  TapCentreOf(session.world(), entry->Get());
}

}  // namespace upmerge::app
