/*
 * Keeps the undo position in the preference store as separate values guarded by a flag. Save hands
 * over the values first and the flag last; Load looks at the flag first, fills a snapshot and
 * returns it only if Sound accepts every field. Drop lowers the flag alone and leaves the values
 * behind.
 */
#include "game/board/UndoSnapshot.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/board/BoardModel.h"
#include "game/profile/BlockTiers.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UtilsLists.h"

namespace {

constexpr const char* kAvailable = "undoAvailable";
constexpr const char* kBoard = "undoBlockInfoList";
constexpr const char* kScore = "undoCurScore";
constexpr const char* kCurrent = "undoCurBlockNumber";
constexpr const char* kNext = "undoNextBlockNumber";
constexpr const char* kGameHighest = "undoCurGameHighestNumber";
constexpr const char* kBasePow = "undoBaseNumber";
// A road of the saved layout: the single value 0 (empty), or up to seven block values (a
// block's value with its pending steps, a power of two as well).
bool SoundRoad(const std::vector<float>& road) {
  // A road with no entries passes below as well, since all_of is true for an empty range.
  if (road.size() == 1 && road[0] == 0) return true;
  return road.size() <= BoardModel::kRowCount &&
         std::all_of(road.begin(), road.end(), tiers::IsBlockValue);
}

}  // namespace

bool UndoSnapshot::Sound() const {
  // The isfinite test turns away an infinite score, which score >= 0 alone would let through.
  return board.size() == BoardModel::kRoadCount &&
         std::all_of(board.begin(), board.end(), SoundRoad) && std::isfinite(score) && score >= 0 &&
         tiers::IsBlockValue(current) && tiers::IsBlockValue(next) &&
         tiers::IsBlockValue(gameHighest) && basePow >= tiers::kMinBasePow &&
         basePow <= tiers::kMaxBasePow;
}

std::optional<UndoSnapshot> UndoSnapshot::Load(const engine::PrefsStore& store, engine::Log* log) {
  // A missing flag reads as 0, which means no undo and no error line.
  if (store.GetInt(kAvailable, 0) != 1) return std::nullopt;
  UndoSnapshot s;
  s.board = Utils::Get2DFloatList(store, kBoard);
  // The default -1 fails Sound, so a missing score marks the snapshot as damaged instead of
  // passing for a score of 0.
  s.score = store.GetFloat(kScore, -1);
  s.current = store.GetFloat(kCurrent, 0);
  s.next = store.GetFloat(kNext, 0);
  s.gameHighest = store.GetFloat(kGameHighest, 0);
  s.basePow = store.GetInt(kBasePow, 0);
  if (s.Sound()) return s;
  if (log) log->Error("The stored undo is damaged; there is no undo");
  return std::nullopt;
}

void UndoSnapshot::Drop(engine::PrefsStore& store) {
  Utils::StoreInt(store, kAvailable, 0);
}

UndoSaver::UndoSaver() : board_(kBoard) {}

void UndoSaver::Save(engine::PrefsStore& store, const UndoSnapshot& s, const UndoSnapshot* last) {
  board_.Write(store, s.board, last ? &last->board : nullptr);
  Utils::StoreFloat(store, kScore, s.score);
  Utils::StoreFloat(store, kCurrent, s.current);
  Utils::StoreFloat(store, kNext, s.next);
  Utils::StoreFloat(store, kGameHighest, s.gameHighest);
  Utils::StoreInt(store, kBasePow, s.basePow);
  // After a Drop, Load refuses the stored values until this line has run.
  Utils::StoreInt(store, kAvailable, 1);
}
