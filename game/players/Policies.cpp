/*
 * Picks the road for an automatic player's next send. ParsePolicy turns a name into a policy and a
 * think time, and ChooseRoad uses them to rank previews, run the expert search or draw at random.
 * Only the random branch advances `rng`.
 */
#include "game/players/Policies.h"

#include <array>
#include <cstdlib>
#include <tuple>

#include "game/players/ExpertPlayer.h"

namespace players {
namespace {

int32_t GreedyRoad(const GameModel& game, Scratch& scratch) {
  int32_t best = -1;
  std::tuple<int32_t, int32_t, int32_t> bestRank;
  const auto previews = game.PreviewRoads(scratch.trial, scratch.reports);
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    const GameModel::SendPreview& preview = previews[static_cast<size_t>(road)];
    if (!preview.taken) continue;
    // Lower is better in every place: fewer blocks, more touching, a shorter road.
    const auto rank = std::make_tuple(preview.blocksAfter, -preview.touching, preview.roadLength);
    // Tuples compare place by place, so (10, -2, 5) beats (10, -1, 3): the touching count decides
    // before the length is looked at. The strict comparison keeps the road further left on a full
    // tie.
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

bool ParsePolicy(const std::string& text, Policy& policy, double& thinkMs) {
  thinkMs = 0;
  if (text == "random" || text == "greedy" || text == "expert") {
    policy = text == "random" ? Policy::Random : text == "greedy" ? Policy::Greedy : Policy::Expert;
    return true;
  }
  const std::string prefix = "expert:";
  if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) return false;
  char* end = nullptr;
  const double ms = std::strtod(text.c_str() + prefix.size(), &end);
  // Text after the number, as in "expert:5x", leaves `end` short of the terminator. The range test
  // is negated so that a NaN, which fails both comparisons, is refused too; `policy` then keeps
  // its old value.
  if (*end != '\0' || !(ms >= 0.1 && ms <= 60000)) return false;
  policy = Policy::Expert;
  thinkMs = ms;
  return true;
}

int32_t ChooseRoad(Policy policy, const GameModel& game, std::mt19937& rng, double thinkMs) {
  Scratch scratch;
  return ChooseRoad(policy, game, rng, scratch, thinkMs);
}

int32_t ChooseRoad(Policy policy, const GameModel& game, std::mt19937& rng, Scratch& scratch,
                   double thinkMs) {
  if (policy == Policy::Greedy) return GreedyRoad(game, scratch);
  if (policy == Policy::Expert) return ExpertRoad(game, {.millis = thinkMs});
  std::array<int32_t, BoardModel::kRoadCount> roads{};
  size_t taking = 0;
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    if (game.RoadTakes(road)) roads[taking++] = road;
  }
  // A remainder by zero is undefined, so this leaves before the draw.
  if (taking == 0) return -1;
  return roads[rng() % taking];
}

}  // namespace players
