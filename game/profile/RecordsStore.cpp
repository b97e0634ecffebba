/*
 * Writes a GameRecords to the store as one value per field and reads it back through the same
 * keys. Load fills a fresh GameRecords, then accepts or rejects it as a whole. Save covers the
 * full set by writing eight fields itself and leaving the four running counts to SaveCounts, which
 * can also run alone after a move.
 */
#include "game/profile/RecordsStore.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UtilsLists.h"

namespace RecordsStore {
namespace {

// Load and the two writers share these keys; renaming one leaves what is already stored under the
// old name unread.
constexpr const char* kGamesPlayed = "recordsGamesPlayed";
constexpr const char* kBestScore = "recordsBestScore";
constexpr const char* kHighestBlock = "recordsHighestBlock";
constexpr const char* kLastScores = "recordsLastScores";
constexpr const char* kHighestBlockGames = "recordsHighestBlockGames";
constexpr const char* kSends = "recordsSends";
constexpr const char* kMerges = "recordsMerges";
constexpr const char* kLongestCombo = "recordsLongestCombo";
constexpr const char* kSecondsPlayed = "recordsSecondsPlayed";
constexpr const char* kGameCounted = "recordsGameCounted";
constexpr const char* kBestBefore = "recordsBestBefore";
constexpr const char* kCountedHighest = "recordsCountedHighest";

}  // namespace

GameRecords Load(const engine::PrefsStore& store, engine::Log* log) {
  GameRecords r;
  r.gamesPlayed = store.GetInt(kGamesPlayed, 0);
  r.bestScore = store.GetFloat(kBestScore, 0);
  r.highestBlock = store.GetFloat(kHighestBlock, 0);
  r.lastScores = Utils::GetFloatList(store, kLastScores, {});
  r.highestBlockGames = Utils::GetIntList(store, kHighestBlockGames, {});
  r.sends = store.GetInt(kSends, 0);
  r.merges = store.GetInt(kMerges, 0);
  r.longestCombo = store.GetInt(kLongestCombo, 0);
  r.secondsPlayed = store.GetFloat(kSecondsPlayed, 0);
  // Kept as the raw number until the check below: a stored 2 would otherwise pass for false
  // instead of showing damage.
  const int32_t counted = store.GetInt(kGameCounted, 0);
  r.gameCounted = counted == 1;
  r.bestBefore = store.GetFloat(kBestBefore, 0);
  r.countedHighest = store.GetFloat(kCountedHighest, 0);
  // One bad value rejects all of them, so the result is either the full stored set or plain
  // defaults.
  if ((counted == 0 || counted == 1) && r.Sound()) return r;
  if (log) log->Error("Stored records are damaged; they read as none");
  return {};
}

void Save(engine::PrefsStore& store, const GameRecords& r) {
  Utils::StoreInt(store, kGamesPlayed, r.gamesPlayed);
  Utils::StoreFloat(store, kBestScore, r.bestScore);
  Utils::StoreFloat(store, kHighestBlock, r.highestBlock);
  Utils::SetFloatList(store, kLastScores, r.lastScores);
  Utils::SetIntList(store, kHighestBlockGames, r.highestBlockGames);
  Utils::StoreInt(store, kGameCounted, r.gameCounted ? 1 : 0);
  Utils::StoreFloat(store, kBestBefore, r.bestBefore);
  Utils::StoreFloat(store, kCountedHighest, r.countedHighest);
  // A new field needs a write here or in SaveCounts and a read in Load, or it is back at its
  // default after a restart.
  SaveCounts(store, r);
}

void SaveCounts(engine::PrefsStore& store, const GameRecords& r) {
  Utils::StoreInt(store, kSends, r.sends);
  Utils::StoreFloat(store, kSecondsPlayed, r.secondsPlayed);
  Utils::StoreInt(store, kMerges, r.merges);
  Utils::StoreInt(store, kLongestCombo, r.longestCombo);
}

}  // namespace RecordsStore
