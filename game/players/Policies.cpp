#include "game/players/Policies.h"

#include <tuple>
#include <vector>

#include "game/board/GameModel.h"

namespace players {
namespace {

int32_t GreedyRoad(const GameModel& game) {
  int32_t best = -1;
  std::tuple<int32_t, int32_t, int32_t> bestRank;
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    const GameModel::SendPreview preview = game.Preview(road);
    if (!preview.taken) continue;
    // Lower is better in every place: fewer blocks, more touching, a shorter road.
    const auto rank = std::make_tuple(preview.blocksAfter, -preview.touching, preview.roadLength);
    if (best < 0 || rank < bestRank) {
      best = road;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace

bool AnyRoadTakes(const GameModel& game) {
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    if (game.RoadTakes(road)) return true;
  }
  return false;
}

int32_t ChooseRoad(Policy policy, const GameModel& game, std::mt19937& rng) {
  if (policy == Policy::Greedy) return GreedyRoad(game);
  std::vector<int32_t> roads;
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    if (game.RoadTakes(road)) roads.push_back(road);
  }
  if (roads.empty()) return -1;
  return roads[rng() % roads.size()];
}

}  // namespace players
