#include "app/simulate/Policies.h"

#include <vector>

#include "game/board/BoardModel.h"

namespace upmerge::app {
namespace {

// Whether a send up `road` would be taken: the road has room, or its lowest block equals the
// block sent.
bool RoadTakes(const BoardModel& board, float current, int road) {
  if (board.Road(road).size() < static_cast<size_t>(BoardModel::kRowCount)) return true;
  const BoardBlock* lowest = board.At({road, BoardModel::kRowCount - 1});
  return lowest && lowest->numberCnt == current;
}

// The score the board has once a send of `current` up `road` and its chain have run.
float ScoreAfter(const BoardModel& board, float current, int road) {
  BoardModel trial = board;
  BoardHappenings happenings;
  trial.SendBlock(road, current, 0, happenings);
  trial.Settle(happenings);
  return trial.Score();
}

}  // namespace

int ChooseRoad(Policy policy, const BoardModel& board, float current, std::mt19937& rng) {
  std::vector<int> roads;
  for (int road = 0; road < BoardModel::kRoadCount; ++road) {
    if (RoadTakes(board, current, road)) roads.push_back(road);
  }
  if (roads.empty()) return -1;
  if (policy == Policy::Random) return roads[rng() % roads.size()];
  int best = roads.front();
  float bestScore = ScoreAfter(board, current, best);
  for (size_t i = 1; i < roads.size(); ++i) {
    const float score = ScoreAfter(board, current, roads[i]);
    if (score > bestScore) {
      best = roads[i];
      bestScore = score;
    }
  }
  return best;
}

}  // namespace upmerge::app
