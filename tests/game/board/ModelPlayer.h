#pragma once

#include <cstdint>

#include "game/board/BoardModel.h"

// A player of whole games on a board model, for the tests that play many of them.
namespace model_player {

enum class Policy { Random, Greedy };

// One row of a table of games: a policy, a seed, how many games.
struct Plan {
  const char* name;
  Policy policy;
  unsigned seed;
  int games;
};

// The score once a send of `current` into `road` has settled, tried on a copy of the board;
// -1 when the send would be refused.
inline float ScoreAfterSend(const BoardModel& model, int32_t road, float current) {
  BoardModel trial = model;
  BoardHappenings ignored;
  if (!trial.SendBlock(road, current, 0, ignored)) return -1;
  trial.Settle(ignored);
  return trial.Score();
}

inline bool EverySendRefused(const BoardModel& model, float current) {
  for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
    if (ScoreAfterSend(model, road, current) >= 0) return false;
  }
  return true;
}

// The greedy player's road: the best score once the chain has settled, the first of equals.
inline int32_t GreedyRoad(const BoardModel& model, float current) {
  int32_t best = 0;
  float bestScore = ScoreAfterSend(model, 0, current);
  for (int32_t road = 1; road < BoardModel::kRoadCount; ++road) {
    const float score = ScoreAfterSend(model, road, current);
    if (score > bestScore) best = road, bestScore = score;
  }
  return best;
}

}  // namespace model_player
