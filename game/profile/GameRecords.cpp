/*
 * Keeps a player's lifetime records: recent scores, games by highest block, bests and time played.
 * A game can end more than once, so EndGame counts it the first time and afterwards amends that
 * same entry. `gameCounted`, `countedHighest` and `bestBefore` carry what this needs from one
 * ending to the next, until NewGame clears them.
 */
#include "game/profile/GameRecords.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

bool Score(float v) {
  return std::isfinite(v) && v >= 0;
}

}  // namespace

// The index into `highestBlockGames`: 2 gives 0, 1024 (2 to the 10th) gives 9, and a value that is
// no block's gives -1.
int32_t GameRecords::TierOf(float highest) {
  const int32_t pow = tiers::PowerOf(highest);
  return pow > 0 ? pow - 1 : -1;
}

// Moves one game between bars: from 256 to 512, index 7 loses a game and index 8 gains it. A
// `from` of 0 has no tier, so a game counted for the first time only adds.
void GameRecords::MoveHighest(float from, float to) {
  if (const int32_t k = TierOf(from);
      k >= 0 && k < static_cast<int32_t>(highestBlockGames.size())) {
    int32_t& games = highestBlockGames[static_cast<size_t>(k)];
    games = std::max(games - 1, 0);
  }
  if (const int32_t k = TierOf(to); k >= 0) {
    if (static_cast<size_t>(k) >= highestBlockGames.size()) {
      highestBlockGames.resize(static_cast<size_t>(k) + 1, 0);
    }
    highestBlockGames[static_cast<size_t>(k)] = Inc(highestBlockGames[static_cast<size_t>(k)]);
    highestBlock = std::max(highestBlock, to);
  }
  countedHighest = TierOf(to) >= 0 ? to : 0;
}

GameRecords::Ending GameRecords::EndGame(float score, float highest, float profileBest) {
  if (!Score(score)) score = 0;
  // A later ending of a game already counted: its score and bar are replaced, and `gamesPlayed`
  // stays.
  if (gameCounted && !lastScores.empty()) {
    lastScores.back() = score;
    MoveHighest(countedHighest, highest);
  } else {
    gamesPlayed = Inc(gamesPlayed);
    lastScores.push_back(score);
    if (lastScores.size() > kKeptScores) lastScores.erase(lastScores.begin());
    MoveHighest(0, highest);
    // Taken before `bestScore` rises below, and only at the first ending. With a best of 500, a
    // game that ends at 700 and again at 900 is measured against 500 both times.
    bestBefore = bestScore;
    gameCounted = true;
  }
  bestScore = std::max(bestScore, score);
  return {score, highest, score > bestBefore && score >= profileBest};
}

void GameRecords::NewGame(float score, float highest, bool played, float profileBest) {
  // A game left without an ending is counted here, before the fields it needs are cleared.
  if (played && !gameCounted) EndGame(score, highest, profileBest);
  gameCounted = false;
  bestBefore = 0;
  countedHighest = 0;
}

void GameRecords::CountCombo(int32_t cnt) {
  longestCombo = std::max(longestCombo, cnt);
}

void GameRecords::CountPlay(double seconds) {
  // Written as a negation so that a NaN is turned away along with zero and negative times.
  if (!(seconds > 0)) return;
  secondsPlayed += static_cast<float>(std::min(seconds, kIdleSeconds));
}

float GameRecords::RecentMean() const {
  const size_t n = std::min(lastScores.size(), kMeanOf);
  if (n == 0) return 0;
  const double sum =
      std::accumulate(lastScores.end() - static_cast<std::ptrdiff_t>(n), lastScores.end(), 0.0);
  return static_cast<float>(sum / static_cast<double>(n));
}

int32_t GameRecords::BestKeptIndex() const {
  int32_t best = -1;
  for (size_t i = 0; i < lastScores.size(); ++i) {
    // On equal scores the later one wins: 5, 9, 9 gives index 2.
    if (best < 0 || lastScores[i] >= lastScores[static_cast<size_t>(best)]) {
      best = static_cast<int32_t>(i);
    }
  }
  return best;
}

std::vector<GameRecords::TierGames> GameRecords::HighestBlockBars(size_t most) const {
  const auto reached = [](int32_t n) { return n > 0; };
  const auto first = std::find_if(highestBlockGames.begin(), highestBlockGames.end(), reached);
  const auto last = std::find_if(highestBlockGames.rbegin(), highestBlockGames.rend(), reached);
  if (first == highestBlockGames.end() || most == 0) return {};
  // One past the last bar with a game. For counts 0, 3, 0, 2, 0 this is 4; with `most` 2 the bars
  // start at index 2, giving 8 with no games and 16 with two.
  const auto end = static_cast<size_t>(highestBlockGames.rend() - last);
  // Taking the smaller of `end` and `most` keeps the unsigned subtraction from wrapping below
  // zero.
  const size_t begin =
      std::max(static_cast<size_t>(first - highestBlockGames.begin()), end - std::min(end, most));
  std::vector<TierGames> bars;
  for (size_t k = begin; k < end; ++k) {
    bars.push_back({std::ldexp(1.0f, static_cast<int>(k) + 1), highestBlockGames[k]});
  }
  return bars;
}

bool GameRecords::Sound() const {
  // Summed in 64 bits so that large stored counts cannot overflow before they are compared with
  // `gamesPlayed`.
  const int64_t counted =
      std::accumulate(highestBlockGames.begin(), highestBlockGames.end(), int64_t{0});
  const bool listsSound = lastScores.size() <= kKeptScores &&
                          static_cast<int64_t>(lastScores.size()) <= gamesPlayed &&
                          std::all_of(lastScores.begin(), lastScores.end(),
                                      [this](float s) { return Score(s) && s <= bestScore; }) &&
                          highestBlockGames.size() <= static_cast<size_t>(kMaxTier) + 1 &&
                          std::all_of(highestBlockGames.begin(), highestBlockGames.end(),
                                      [](int32_t n) { return n >= 0; }) &&
                          counted <= gamesPlayed;
  const bool valuesSound = gamesPlayed >= 0 && Score(bestScore) && sends >= 0 && merges >= 0 &&
                           longestCombo >= 0 && Score(secondsPlayed) && Score(bestBefore) &&
                           (highestBlock == 0 || TierOf(highestBlock) >= 0) &&
                           (countedHighest == 0 || TierOf(countedHighest) >= 0) &&
                           (gamesPlayed > 0 || !gameCounted);
  return listsSound && valuesSound;
}
