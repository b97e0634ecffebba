#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/profile/BlockTiers.h"

// The player's records over the games played: a plain value that the profile keeps, stores and
// the records dialog shows. A game counts once, when it ends: at game over, or when a new game is
// started over it. A game that goes on after its game over (an undo, an item) keeps its one
// entry, which its next end amends.
struct GameRecords {
  static constexpr size_t kKeptScores = 50;  // the scores kept, the latest last
  static constexpr size_t kMeanOf = 20;      // the mean is of this many latest scores
  static constexpr int32_t kMaxTier = tiers::kHighestPow - 1;  // counted up to 2^60
  static constexpr double kIdleSeconds = 120;  // a longer pause between moves is not play

  int32_t gamesPlayed = 0;
  float bestScore = 0;
  float highestBlock = 0;  // the highest block of any counted game; 0 before the first
  std::vector<float> lastScores;
  // Entry k: the games whose highest block was 2^(k+1).
  std::vector<int32_t> highestBlockGames;
  int32_t sends = 0;
  int32_t merges = 0;
  int32_t longestCombo = 0;
  float secondsPlayed = 0;
  // The game in progress already has its entry (the last one): it reached game over.
  bool gameCounted = false;
  // The best score before the game in progress got its entry; with gameCounted only.
  float bestBefore = 0;
  // The counted game's highest block, so that an amended end can move it to another bar.
  float countedHighest = 0;

  bool operator==(const GameRecords&) const = default;

  // How a game ended: its score, its highest block, and whether it beat every earlier game
  // (and the best score the profile kept before there were records).
  struct Ending {
    float score = 0;
    float highest = 0;
    bool newBest = false;
  };
  // The game in progress ends with `score` and `highest`; `profileBest` is the best score the
  // profile holds. The first end of a game adds its entry, a later one amends it.
  Ending EndGame(float score, float highest, float profileBest);
  // A new game starts over the game in progress: it is counted when it was played and has no
  // entry yet. Then the next game has none.
  void NewGame(float score, float highest, bool played, float profileBest);

  void CountSend() { sends = Inc(sends); }
  void CountMerge() { merges = Inc(merges); }
  void CountCombo(int32_t cnt);
  // Adds the time between two moves; a pause longer than kIdleSeconds counts as that.
  void CountPlay(double seconds);

  // The mean of the latest kMeanOf scores, 0 with none.
  float RecentMean() const;
  // The index in lastScores of the best of them (the latest of equals), or -1 with none.
  int32_t BestKeptIndex() const;
  // The bars of the highest-block chart: from the lowest highest block reached to the highest,
  // the last `most` of them.
  struct TierGames {
    float value = 0;
    int32_t games = 0;
  };
  std::vector<TierGames> HighestBlockBars(size_t most) const;
  // Whether the values could have been written by the game; damaged records read as none.
  bool Sound() const;

 private:
  static int32_t Inc(int32_t v) { return v < INT32_MAX ? v + 1 : v; }
  static int32_t TierOf(float highest);  // -1 when no block value
  void MoveHighest(float from, float to);
};
