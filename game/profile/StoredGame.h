#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class PrefsStore;
class Random;
}  // namespace engine

// The game in progress as the store holds it, read the way the profile loads it at start-up
// (the simulator starts its games the same way): the game's highest block first, then, after
// the profile's own keys, the rest in a fixed order. A value no game writes reads as the game's
// default: a score that is not a finite number of at least 0 as 0, negative diamonds as 0, a
// current or next value that is no block value dealt afresh, such a board entry left out (0
// still marks an empty road). The current and next blocks are dealt from the stored base power;
// both deals are drawn whether a value is stored or not, then the advert bonus, so that what
// the random source gives next never depends on the store.
struct StoredGame {
  static constexpr int32_t kStartDiamonds = 350;

  float gameHighest = 2;
  int32_t hammerUses = 0;
  int32_t changeUses = 0;
  int32_t basePow = 1;
  int32_t diamonds = kStartDiamonds;
  float bestScore = 0;
  float score = 0;
  float current = 2;
  float next = 4;
  std::vector<std::vector<float>> board;  // per road; an empty road as the single value 0
  int32_t advertBonus = 40;

  // Both parts, one after the other.
  static StoredGame Load(const engine::PrefsStore& store, engine::Random& random);
  void LoadHighest(const engine::PrefsStore& store);
  void LoadRest(const engine::PrefsStore& store, engine::Random& random);
};

// A new block's value with `basePow`, drawn from the random source.
float DealBlock(int32_t basePow, engine::Random& random);
// The diamonds the next advert gives: 40 to 60.
int32_t DrawAdvertBonus(engine::Random& random);
