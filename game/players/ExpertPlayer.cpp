#include "game/players/ExpertPlayer.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace players {
namespace {

using Odds = std::array<GameModel::DealOdd, tiers::kDealtPowSpan>;
using Children = std::array<std::optional<GameModel>, BoardModel::kRoadCount>;

constexpr double kDead = -1e6;  // a board on which the block held goes nowhere
constexpr int32_t kDeepest = 5;
// Boards searched a millisecond by a Release build on a typical core (measured with
// bench/ExpertBench): a longer think of MS milliseconds is a budget of MS times this many
// boards, so that a move's depth, and with it every game, is the same on any machine and load.
constexpr double kBoardsPerMilli = 700;
// Each further send looks at about thirty times as many boards.
constexpr int64_t kDeeperCost = 31;

// The weights of the evaluation, tuned by playing games with the simulator.
constexpr double kFreeCell = 10;
constexpr double kRoadFalls = 4;  // per power a block is above a smaller one in its road
constexpr double kMatchCurrent = 6;
constexpr double kMatchNext = 3;
constexpr double kBlockedRoad = 8;    // a full road whose lowest block matches neither
constexpr double kNearNeighbour = 1;  // beside a block half or twice its value

// The power of two of a block's value (values are whole powers of two).
int32_t Power(float value) {
  return std::ilogb(value);
}

// `game` with `current` sent up each road that takes it, every chain run to its end; `boards`
// counts the sends tried.
Children SendEach(const GameModel& game, float current, GameModel::Reports& reports,
                  int64_t& boards) {
  Children children;
  GameModel::Values values = game.GetValues();
  values.current = current;
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    if (!game.RoadTakes(road, current)) continue;
    ++boards;
    GameModel& child = children[static_cast<size_t>(road)].emplace(game);
    child.MakeTrial();
    child.SetValues(values);
    GameModel::FixedDeal deal(0);
    reports.clear();
    child.Send(road, 0, deal, reports);
    child.Settle(reports);
  }
  return children;
}

class Search {
 public:
  // The best road for the current block, and its value, `depth` sends deep.
  std::pair<int32_t, double> Best(const GameModel& game, int32_t depth) {
    const Children children = SendEach(game, game.GetValues().current, reports_, boards_);
    const Odds odds = game.DealOdds();
    int32_t best = -1;
    double bestValue = -std::numeric_limits<double>::infinity();
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      const auto& child = children[static_cast<size_t>(road)];
      if (!child) continue;
      const double value = Chance(*child, child->GetValues().current, odds, depth - 1);
      if (value > bestValue) {
        best = road;
        bestValue = value;
      }
    }
    return {best, bestValue};
  }

  // The boards searched so far, over every call.
  int64_t Boards() const { return boards_; }

 private:
  // A settled `game` holding `current`, its next block still to be dealt by `odds`: the
  // expected value when the player sees each deal and then sends `current` as well as it can.
  double Chance(const GameModel& game, float current, const Odds& odds, int32_t depth) {
    if (depth == 0) return Leaf(game.Board(), BoardShape(game.Board()), current, odds);
    const Children children = SendEach(game, current, reports_, boards_);
    const Odds after = game.DealOdds();
    // The leaves' shapes do not depend on the deal: each is worked out once.
    std::array<double, BoardModel::kRoadCount> shapes{};
    for (size_t road = 0; depth == 1 && road < children.size(); ++road) {
      if (children[road]) shapes[road] = BoardShape(children[road]->Board());
    }
    double sum = 0;
    for (const auto& odd : odds) {
      double best = kDead;
      for (size_t road = 0; road < children.size(); ++road) {
        const auto& child = children[road];
        if (!child) continue;
        best = std::max(best, depth == 1 ? Leaf(child->Board(), shapes[road], odd.value, after)
                                         : Chance(*child, odd.value, after, depth - 1));
      }
      sum += odd.probability * best;
    }
    return sum;
  }

  // The expected evaluation of a settled board of `shape` holding `current`, the next block
  // dealt by `odds`.
  static double Leaf(const BoardModel& board, double shape, float current, const Odds& odds) {
    double sum = 0;
    for (const auto& odd : odds) {
      const double matches = BoardMatches(board, current, odd.value);
      sum += odd.probability * (matches == kDead ? kDead : shape + matches);
    }
    return sum;
  }

  GameModel::Reports reports_;
  int64_t boards_ = 0;
};

double Neighbourly(const BoardModel& board, int32_t road, int32_t row, int32_t power) {
  const BoardBlock* right = board.At({road + 1, row});
  if (!right) return 0;
  return std::abs(Power(right->numberCnt) - power) == 1 ? kNearNeighbour : 0;
}

}  // namespace

double BoardShape(const BoardModel& board) {
  double value = 0;
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    const BoardBlock* above = nullptr;
    int32_t blocks = 0;
    for (int32_t row = 0; row < BoardModel::kRowCount; ++row) {
      const BoardBlock* block = board.At({road, row});
      if (!block) continue;
      ++blocks;
      const int32_t power = Power(block->numberCnt);
      if (above && block->numberCnt > above->numberCnt) {
        value -= kRoadFalls * (power - Power(above->numberCnt));
      }
      if (road + 1 < BoardModel::kRoadCount) value += Neighbourly(board, road, row, power);
      above = block;
    }
    value += kFreeCell * (BoardModel::kRowCount - blocks);
  }
  return value;
}

double BoardMatches(const BoardModel& board, float current, float next) {
  if (board.IsGameOver(current)) return kDead;
  double value = 0;
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    const auto& list = board.Road(road);
    if (list.empty() || !list.back()) continue;
    const float lowest = list.back()->numberCnt;
    if (lowest == current) value += kMatchCurrent;
    if (lowest == next) value += kMatchNext;
    if (list.size() == static_cast<size_t>(BoardModel::kRowCount) && lowest != current &&
        lowest != next) {
      value -= kBlockedRoad;
    }
  }
  return value;
}

double EvaluateBoard(const BoardModel& board, float current, float next) {
  const double matches = BoardMatches(board, current, next);
  return matches == kDead ? kDead : BoardShape(board) + matches;
}

ExpertMove ExpertSearch(const GameModel& game, const ExpertThink& think) {
  const auto budget = static_cast<int64_t>(think.millis * kBoardsPerMilli);
  Search search;
  int32_t depth = std::max(1, think.depth);
  int32_t road = search.Best(game, depth).first;
  while (think.millis > 0 && depth < kDeepest && road >= 0 &&
         search.Boards() * kDeeperCost <= budget) {
    road = search.Best(game, ++depth).first;
  }
  return {road, depth, search.Boards()};
}

int32_t ExpertRoad(const GameModel& game, const ExpertThink& think) {
  return ExpertSearch(game, think).road;
}

}  // namespace players
