#include <random>
#include <string>

#include "GameScreenFixture.h"
#include "game/players/Policies.h"
#include "game/screens/GameOverBox.h"

namespace {

using screen_testing::GameScreenFixture;
using screen_testing::Layout;

using players::Policy;

// One row of the table of games: a policy, a seed, how many games.
struct Plan {
  const char* name;
  Policy policy;
  unsigned seed;
  int games;
};

// Whole games on the real screen: sends by a policy (random, or greedy: the best score once the
// chain has settled), now and then a hammer or a swap, and a new game (or a hammer) at every
// game over. After each action has settled, the board must be at rest (the score is its sum, no
// two equal blocks touch, no road has a gap), the saved game must be the game on screen, and the
// game-over dialog must be up exactly when every send would be refused. The rules themselves
// are played far more often on the board model alone.
struct WholeGamesTest : GameScreenFixture, ::testing::WithParamInterface<Plan> {
  std::mt19937 random;

  int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  // Frames of one chain step: every rule delay is a multiple of it, and the frame order keeps
  // the rules alike at any frame rate.
  void Settle() {
    for (int frames = 0; board->Settling() && frames < 1000; ++frames) tw.Advance(0.2, 5);
  }
  bool EverySendRefused() const { return !players::AnyRoadTakes(board->Game()); }
  BlockItem* RandomBlock() {
    const int road = Pick(GameManager::kRoadCount);
    const auto rows = static_cast<int>(board->Model().Road(road).size());
    return rows > 0 ? At(road, Pick(rows)) : nullptr;
  }
  void Hammer() {
    if (BlockItem* block = RandomBlock()) {
      board->UseItem(1);
      block->OnPointClick();
      if (board->curUsingItemId != 0) board->UseItemOver(1, false);
    }
  }
  void Swap() {
    BlockItem* a = RandomBlock();
    BlockItem* b = RandomBlock();
    if (!a || !b || a == b) return;
    board->UseItem(2);
    a->OnPointClick();
    b->OnPointClick();
    Settle();
    if (board->curUsingItemId != 0) board->UseItemOver(2, false);
  }
  void Act(Policy policy) {
    user->diamondCnt = 100000;
    const int roll = Pick(100);
    if (roll < 4) return Hammer();
    if (roll < 8) return Swap();
    const int32_t road =
        policy == Policy::Greedy ? players::ChooseRoad(policy, board->Game(), random) : Pick(5);
    board->SendBlock(road, true);
  }
  void ExpectAtRest(const std::string& when) {
    const Layout b = Board();
    float sum = 0;
    for (int road = 0; road < GameManager::kRoadCount; ++road) {
      const auto& values = b[static_cast<size_t>(road)];
      for (size_t row = 0; row < values.size(); ++row) {
        const float v = values[row];
        sum += v;
        ASSERT_NE(v, 0) << "a gap at " << road << "," << row << " " << when;
        ASSERT_FALSE(row + 1 < values.size() && values[row + 1] == v)
            << "equal blocks at " << road << "," << row << " and below " << when;
        const auto& right = road + 1 < GameManager::kRoadCount ? b[road + 1] : values;
        ASSERT_FALSE(road + 1 < GameManager::kRoadCount && right.size() > row && right[row] == v)
            << "equal blocks at " << road << "," << row << " and right " << when;
      }
    }
    ASSERT_EQ(user->curScore, sum) << when;
    ASSERT_EQ(screen->gameOverBox->ActiveSelf(), EverySendRefused()) << when;
    if (!EverySendRefused()) {
      ASSERT_EQ(Utils::Get2DFloatList(tw.prefs, "blockInfoList"), Closed()) << when;
    }
  }
  Layout Closed() const {
    Layout out;
    for (const auto& road : Board()) out.push_back(road.empty() ? std::vector<float>{0} : road);
    return out;
  }
  // At game over: a new game, or now and then a hammer to go on.
  void EndOrGoOn() {
    if (Pick(4) == 0) return Hammer();
    screen->gameOverBox->GetComponent<GameOverBox>()->OnOverYesBtn();
  }
};

TEST_P(WholeGamesTest, EverySettledActionLeavesTheBoardAtRest) {
  const Plan& run = GetParam();
  random.seed(run.seed);
  OpenScreen({}, 1);
  int games = 0;
  for (int action = 0; games < run.games && action < 200000; ++action) {
    if (screen->gameOverBox->ActiveSelf()) {
      games += 1;
      EndOrGoOn();
    } else {
      Act(run.policy);
    }
    Settle();
    ExpectAtRest(std::string(run.name) + " game " + std::to_string(games) + " action " +
                 std::to_string(action));
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(games, run.games);
}

INSTANTIATE_TEST_SUITE_P(Policies, WholeGamesTest,
                         ::testing::Values(Plan{"random", Policy::Random, 1, 60},
                                           Plan{"greedy", Policy::Greedy, 2, 30}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
