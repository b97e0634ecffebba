#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "ModelPlayer.h"
#include "game/board/BoardModel.h"

namespace {

using model_player::Plan;
using model_player::Policy;

// Whole games on the board model: sends by a policy (random, or greedy: the send with the best
// score once its chain has settled), now and then a hammer or a swap on a random block, a new
// board at every game over. After each action has settled the board must be at rest: the
// score is its sum, no two equal blocks touch, no road has a gap, and the game is over exactly
// when every send would be refused.
struct BoardModelGames : ::testing::TestWithParam<Plan> {
  static constexpr int kActionsPerGame = 3000;  // a game that long counts as played

  std::mt19937 random;
  BoardModel model;
  BoardHappenings ignored;
  float current = 2;
  float next = 4;

  int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  float Deal() { return std::ldexp(1.0f, 1 + Pick(6)); }
  void Roll() {
    current = next;
    next = Deal();
  }
  const BoardBlock* RandomBlock() {
    const int32_t road = Pick(BoardModel::kRoadCount);
    const auto rows = static_cast<int>(model.Road(road).size());
    return rows > 0 ? model.At({road, Pick(rows)}) : nullptr;
  }
  void Act(Policy policy) {
    const int roll = Pick(100);
    if (roll < 3) {
      if (const BoardBlock* block = RandomBlock()) {
        const uint32_t id = block->id;
        model.Strike(id, ignored);
        model.DestroyOneBlock(id, 0, ignored);
      }
    } else if (roll < 6) {
      const BoardBlock* a = RandomBlock();
      const BoardBlock* b = RandomBlock();
      if (a && b) model.Switch2Block(*model.CellOf(a->id), *model.CellOf(b->id), 0, ignored);
    } else {
      const int32_t road = policy == Policy::Greedy ? model_player::GreedyRoad(model, current)
                                                    : Pick(BoardModel::kRoadCount);
      if (model.SendBlock(road, current, 0, ignored)) Roll();
    }
    model.Settle(ignored);
    ignored.clear();
  }
  void ExpectAtRest(const std::string& when) const {
    float sum = 0;
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      const auto rows = static_cast<int32_t>(model.Road(road).size());
      for (int32_t row = 0; row < rows; ++row) {
        const BoardBlock* block = model.At({road, row});
        ASSERT_NE(block, nullptr) << "a gap at " << road << "," << row << " " << when;
        sum += block->numberCnt;
        for (const BoardCell beside : {BoardCell{road, row + 1}, BoardCell{road + 1, row}}) {
          const BoardBlock* other = model.At(beside);
          ASSERT_FALSE(other && other->numberCnt == block->numberCnt)
              << "equal blocks at " << road << "," << row << " and " << beside.road << ","
              << beside.row << " " << when;
        }
      }
    }
    ASSERT_EQ(model.Score(), sum) << when;
    ASSERT_EQ(model.IsGameOver(current), model_player::EverySendRefused(model, current)) << when;
  }
};

TEST_P(BoardModelGames, EverySettledActionLeavesTheBoardAtRest) {
  const Plan& plan = GetParam();
  random.seed(plan.seed);
  for (int game = 0; game < plan.games; ++game) {
    model.Clear();
    current = 2;
    next = Deal();
    for (int action = 0; action < kActionsPerGame && !model.IsGameOver(current); ++action) {
      Act(plan.policy);
      ExpectAtRest(std::string(plan.name) + " game " + std::to_string(game) + " action " +
                   std::to_string(action));
      if (HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Policies, BoardModelGames,
                         ::testing::Values(Plan{"random", Policy::Random, 1, 300},
                                           Plan{"greedy", Policy::Greedy, 2, 100}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
