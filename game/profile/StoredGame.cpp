/*
 * Rebuilds the game in progress from single stored values, swapping unusable ones for defaults on
 * the way. Load runs LoadHighest and then LoadRest on one StoredGame; a caller with reads of its
 * own to place between them can call the two itself. DealBlock and DrawAdvertBonus hold the random
 * draws, which LoadRest makes in a fixed order.
 */
#include "game/profile/StoredGame.h"

#include <algorithm>
#include <cmath>

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "game/profile/BlockTiers.h"
#include "game/profile/UtilsLists.h"

namespace {

// A stored score, or 0 for one that is not a finite number of at least 0 (a NaN best could
// never be beaten).
float StoredScore(const engine::PrefsStore& store, const char* key) {
  const float score = store.GetFloat(key, 0);
  return std::isfinite(score) && score >= 0 ? score : 0;
}

// A stored current or next block value, or `dealt` in place of one that no game writes.
float StoredBlockNumber(const engine::PrefsStore& store, const char* key, float dealt) {
  const float stored = store.GetFloat(key, dealt);
  return tiers::IsBlockValue(stored) ? stored : dealt;
}

std::vector<std::vector<float>> StoredBoard(const engine::PrefsStore& store) {
  std::vector<std::vector<float>> roads = Utils::Get2DFloatList(store, "blockInfoList");
  for (std::vector<float>& road : roads) {
    // A road that loses all its entries stays as an empty list, so the roads after it keep their
    // index.
    std::erase_if(road, [](float v) { return v != 0 && !tiers::IsBlockValue(v); });
  }
  return roads;
}

}  // namespace

float DealBlock(int32_t basePow, engine::Random& random) {
  return tiers::DealtValue(basePow, random.Range(0, tiers::kDealtPowSpan));
}

int32_t DrawAdvertBonus(engine::Random& random) {
  // The upper bound is exclusive: 61 makes 60 the largest bonus.
  return random.Range(40, 61);
}

StoredGame StoredGame::Load(const engine::PrefsStore& store, engine::Random& random) {
  StoredGame game;
  game.LoadHighest(store);
  game.LoadRest(store, random);
  return game;
}

void StoredGame::LoadHighest(const engine::PrefsStore& store) {
  gameHighest = store.GetFloat("curGameHighestNumber", 2);
}

void StoredGame::LoadRest(const engine::PrefsStore& store, engine::Random& random) {
  hammerUses = store.GetInt("curGameHammerCnt", 0);
  changeUses = store.GetInt("curGameChangeitemCnt", 0);
  basePow = store.GetInt("baseNumber", 1);
  // A missing key gives 350, a stored -5 gives 0.
  diamonds = std::max(store.GetInt("diamondCnt", kStartDiamonds), 0);
  bestScore = StoredScore(store, "highestScore");
  score = StoredScore(store, "curScore");
  // The deal is an argument, so it is drawn even when the stored value wins. It needs basePow,
  // which must be loaded by now.
  current = StoredBlockNumber(store, "curBlockNumber", DealBlock(basePow, random));
  next = StoredBlockNumber(store, "nextBlockNumber", DealBlock(basePow, random));
  board = StoredBoard(store);
  advertBonus = DrawAdvertBonus(random);
}
