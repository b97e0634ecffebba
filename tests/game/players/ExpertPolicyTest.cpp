#include <algorithm>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/board/GameModel.h"
#include "game/players/ExpertPlayer.h"
#include "game/players/Policies.h"

namespace {

using players::Policy;

struct Outcome {
  float score = 0;
  float highest = 2;
  bool over = false;
};

// A whole game on the game model from `seed`, sent by `policy`, until it is over or its highest
// block reaches `stopAt`.
Outcome PlayModel(Policy policy, uint32_t seed, float stopAt) {
  engine::Random random(seed);
  GameModel::RangeDeal<engine::Random> deal(random);
  std::mt19937 player(seed);
  GameModel game;
  GameModel::Reports reports;
  game.NewGame(deal, reports);
  while (!game.IsGameOver() && game.GetValues().gameHighest < stopAt) {
    const int road = players::ChooseRoad(policy, game, player);
    if (road < 0) break;
    reports.clear();
    game.Send(road, 0, deal, reports);
    game.Settle(reports);
  }
  return {game.Board().Score(), game.GetValues().gameHighest, game.IsGameOver()};
}

// The games of seeds 1..count, played on four threads.
std::vector<Outcome> PlayMany(Policy policy, uint32_t count, float stopAt) {
  std::vector<Outcome> outcomes(count);
  std::vector<std::thread> threads;
  for (uint32_t first = 0; first < 4; ++first) {
    threads.emplace_back([&, first] {
      for (uint32_t i = first; i < count; i += 4) outcomes[i] = PlayModel(policy, i + 1, stopAt);
    });
  }
  for (std::thread& thread : threads) thread.join();
  return outcomes;
}

// The expert's games run for thousands of sends. A game's final score is at least its highest
// block (blocks only grow, and the highest never leaves), so an expert game is played until it
// ends or its highest block reaches a bound above the mark; what it has reached then is a lower
// bound of its final score, and the mean of those bounds must pass the mark.
TEST(ExpertPolicy, ScoresAtLeastHalfAgainWhatGreedyScoresOnTheSameSeeds) {
  constexpr uint32_t kSeeds = 200;
  double greedy = 0;
  for (const Outcome& o : PlayMany(Policy::Greedy, kSeeds, INFINITY)) greedy += o.score;
  greedy /= kSeeds;
  const double mark = 1.5 * greedy;
  const auto stopAt = static_cast<float>(std::exp2(std::ceil(std::log2(mark))));
  double expert = 0;
  for (const Outcome& o : PlayMany(Policy::Expert, kSeeds, stopAt)) {
    expert += o.over ? o.score : o.highest;
  }
  expert /= kSeeds;
  EXPECT_GE(expert, mark) << "greedy's mean score " << greedy;
}

// The first `sends` moves of the game of `seed` with a think of `thinkMs`: each road and the
// depth it was found at.
std::vector<std::pair<int32_t, int32_t>> ThinkingMoves(uint32_t seed, int sends, double thinkMs) {
  engine::Random random(seed);
  GameModel::RangeDeal<engine::Random> deal(random);
  GameModel game;
  GameModel::Reports reports;
  game.NewGame(deal, reports);
  std::vector<std::pair<int32_t, int32_t>> moves;
  while (static_cast<int>(moves.size()) < sends && !game.IsGameOver()) {
    const players::ExpertMove move = players::ExpertSearch(game, {.millis = thinkMs});
    moves.emplace_back(move.road, move.depth);
    reports.clear();
    game.Send(move.road, 0, deal, reports);
    game.Settle(reports);
  }
  return moves;
}

// A longer think spends a budget of boards, not of time: a game is the same played alone or
// beside three others, and on a slow build too it looks deeper than the default.
TEST(ExpertPolicy, LongerThinkPlaysTheSameGameUnderAnyLoad) {
  constexpr int kSends = 40;
  const auto alone = ThinkingMoves(7, kSends, 2);
  ASSERT_EQ(alone.size(), static_cast<size_t>(kSends));
  EXPECT_TRUE(std::any_of(alone.begin(), alone.end(), [](const auto& m) { return m.second > 2; }));
  std::vector<std::vector<std::pair<int32_t, int32_t>>> together(4);
  std::vector<std::thread> threads;
  for (auto& moves : together) {
    threads.emplace_back([&moves] { moves = ThinkingMoves(7, kSends, 2); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const auto& moves : together) EXPECT_EQ(moves, alone);
}

TEST(ExpertPolicy, PolicyNamesAndThinkTimes) {
  struct Case {
    const char* text;
    bool valid;
    Policy policy;
    double ms;
  };
  const Case cases[] = {
      {"random", true, Policy::Random, 0},       {"greedy", true, Policy::Greedy, 0},
      {"expert", true, Policy::Expert, 0},       {"expert:25", true, Policy::Expert, 25},
      {"expert:0.5", true, Policy::Expert, 0.5}, {"expert:", false, Policy::Random, 0},
      {"expert:0", false, Policy::Random, 0},    {"expert:-3", false, Policy::Random, 0},
      {"expert:5ms", false, Policy::Random, 0},  {"expert:99999", false, Policy::Random, 0},
      {"Expert", false, Policy::Random, 0},      {"expert25", false, Policy::Random, 0},
  };
  for (const Case& c : cases) {
    Policy policy = Policy::Random;
    double ms = -1;
    EXPECT_EQ(players::ParsePolicy(c.text, policy, ms), c.valid) << c.text;
    if (!c.valid) continue;
    EXPECT_EQ(policy, c.policy) << c.text;
    EXPECT_EQ(ms, c.ms) << c.text;
  }
}

}  // namespace
