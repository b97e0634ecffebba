#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/Random.h"
#include "game/board/GameModel.h"
#include "game/players/Policies.h"

namespace {

using players::Policy;
using Item = GameModel::Item;

// Whole games on the game model: sends by a policy, now and then a hammer or a swap on a random
// block, a new game at every game over. After each action has settled the board must be at
// rest: the score is its sum, no two equal blocks touch, no road has a gap, and the game is over
// exactly when no road takes the current block; and each road's preview tells what its send
// does.
struct GameModelGames : ::testing::TestWithParam<Policy> {
  static constexpr int kActionsPerGame = 3000;  // a game that long counts as played

  std::mt19937 random;
  engine::Random dealer;
  GameModel::RangeDeal<engine::Random> deal{dealer};
  GameModel model;
  GameModel::Reports ignored;
  double now = 0;

  int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  uint32_t RandomBlock() {
    const int32_t road = Pick(BoardModel::kRoadCount);
    const auto rows = static_cast<int>(model.Board().Road(road).size());
    const BoardBlock* block = rows > 0 ? model.Board().At({road, Pick(rows)}) : nullptr;
    return block ? block->id : 0;
  }
  void UseOn(Item item, int picks) {
    model.UseItem(item, ignored);
    for (int i = 0; i < picks; ++i) model.Pick(RandomBlock(), now, ignored);
    model.Settle(ignored);
    if (model.ItemInUse() != Item::None) model.CancelItem(item, ignored);
  }
  void Act(Policy policy) {
    GameValues values = model.GetValues();
    values.diamonds = 100000;
    model.SetValues(values);
    const int roll = Pick(100);
    if (roll < 3) return UseOn(Item::Hammer, 1);
    if (roll < 6) return UseOn(Item::Change, 2);
    const int32_t road = players::ChooseRoad(policy, model, random);
    model.Send(road, now, deal, ignored);
    model.Settle(ignored);
    ignored.clear();
  }
  void ExpectAtRest(const std::string& when) const {
    const BoardModel& board = model.Board();
    float sum = 0;
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      const auto rows = static_cast<int32_t>(board.Road(road).size());
      for (int32_t row = 0; row < rows; ++row) {
        const BoardBlock* block = board.At({road, row});
        ASSERT_NE(block, nullptr) << "a gap at " << road << "," << row << " " << when;
        sum += block->numberCnt;
        for (const BoardCell beside : {BoardCell{road, row + 1}, BoardCell{road + 1, row}}) {
          const BoardBlock* other = board.At(beside);
          ASSERT_FALSE(other && other->numberCnt == block->numberCnt)
              << "equal blocks at " << road << "," << row << " and " << beside.road << ","
              << beside.row << " " << when;
        }
      }
    }
    ASSERT_EQ(board.Score(), sum) << when;
    ASSERT_FALSE(model.NextDue()) << when;
    ASSERT_EQ(model.IsGameOver(), !players::AnyRoadTakes(model)) << when;
  }
  // What a preview tells of each send, shortcut or not, is what the send does to its end.
  void ExpectPreviewsHold(const std::string& when) const {
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      const GameModel::SendPreview preview = model.Preview(road);
      GameModel trial = model;
      GameModel::FixedDeal draw(0);
      GameModel::Reports reports;
      ASSERT_EQ(preview.taken, trial.Send(road, now, draw, reports)) << road << " " << when;
      if (!preview.taken) continue;
      trial.Settle(reports);
      const BoardModel::Tally after = trial.Board().Totals();
      ASSERT_EQ(preview.blocksAfter, after.blocks) << road << " " << when;
      ASSERT_EQ(preview.scoreAfter, after.score) << road << " " << when;
      ASSERT_EQ(preview.highestAfter, after.highest) << road << " " << when;
      ASSERT_EQ(preview.gameOverAfter, trial.IsGameOver()) << road << " " << when;
    }
  }
};

TEST_P(GameModelGames, EverySettledActionLeavesTheBoardAtRest) {
  const Policy policy = GetParam();
  const int games = policy == Policy::Random ? 300 : 100;
  random.seed(policy == Policy::Random ? 1 : 2);
  for (int game = 0; game < games; ++game) {
    model.NewGame(deal, ignored);
    for (int action = 0; action < kActionsPerGame && !model.IsGameOver(); ++action) {
      Act(policy);
      const std::string when = "game " + std::to_string(game) + " action " + std::to_string(action);
      ExpectAtRest(when);
      ExpectPreviewsHold(when);
      if (HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Policies, GameModelGames,
                         ::testing::Values(Policy::Random, Policy::Greedy), [](const auto& row) {
                           return std::string(row.param == Policy::Random ? "random" : "greedy");
                         });

}  // namespace
