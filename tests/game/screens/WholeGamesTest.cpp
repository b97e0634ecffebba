#include <random>
#include <string>

#include "GameScreenFixture.h"
#include "game/screens/GameOverBox.h"

namespace {

using screen_testing::GameScreenFixture;
using screen_testing::Layout;

enum class Policy { Random, Greedy };

struct Plan {
  const char* name;
  Policy policy;
  unsigned seed;
  int games;
};

// Whole games on the real screen, many of them: sends by a policy, now and then a hammer or a
// swap, and a new game (or a hammer) at every game over. After each action has settled, the
// board must be at rest: the score is its sum, no two equal blocks touch, no road has a gap,
// the saved game is the game on screen, and the game-over dialog is up exactly when every send
// would be refused.
struct WholeGamesTest : GameScreenFixture, ::testing::WithParamInterface<Plan> {
  std::mt19937 random;

  int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  // Frames of one chain step: every rule delay is a multiple of it, and the frame order keeps
  // the rules alike at any frame rate.
  void Settle() {
    for (int frames = 0; board->Settling() && frames < 1000; ++frames) tw.Advance(0.2, 5);
  }
  bool EverySendRefused() const {
    for (const auto& road : board->chessBlockObjList) {
      if (road.size() < GameManager::kRowCount) return false;
      if (BlockItem::Of(road.back().Get())->numberCnt == user->curBlockNumber) return false;
    }
    return true;
  }
  // The cells where the current block would merge at once if sent into `road`.
  int EqualNeighboursOfSend(int road) const {
    const Layout b = Board();
    const auto row = static_cast<int>(b[static_cast<size_t>(road)].size());
    const float v = user->curBlockNumber;
    if (row == GameManager::kRowCount) return b[static_cast<size_t>(road)].back() == v ? 4 : -1;
    int equal = row > 0 && b[static_cast<size_t>(road)][static_cast<size_t>(row - 1)] == v;
    for (int side : {road - 1, road + 1}) {
      if (side < 0 || side >= GameManager::kRoadCount) continue;
      const auto& other = b[static_cast<size_t>(side)];
      equal += static_cast<int>(other.size()) > row && other[static_cast<size_t>(row)] == v;
    }
    return equal;
  }
  // The greedy player sends where most blocks merge at once, else into the emptiest road.
  int GreedyRoad() const {
    int best = 0;
    int bestScore = -1000;
    for (int road = 0; road < GameManager::kRoadCount; ++road) {
      const int merges = EqualNeighboursOfSend(road);
      const int score = merges > 0 ? 100 * merges : merges < 0 ? -100 : -Board()[road].size();
      if (score > bestScore) best = road, bestScore = score;
    }
    return best;
  }
  BlockItem* RandomBlock() {
    const int road = Pick(GameManager::kRoadCount);
    const auto& list = board->chessBlockObjList[static_cast<size_t>(road)];
    if (list.empty()) return nullptr;
    return BlockItem::Of(list[static_cast<size_t>(Pick(static_cast<int>(list.size())))].Get());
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
    board->SendBlock(policy == Policy::Greedy && roll < 90 ? GreedyRoad() : Pick(5), true);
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
                         ::testing::Values(Plan{"random1", Policy::Random, 1, 60},
                                           Plan{"random2", Policy::Random, 2, 60},
                                           Plan{"greedy1", Policy::Greedy, 1, 40},
                                           Plan{"greedy2", Policy::Greedy, 2, 40}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
