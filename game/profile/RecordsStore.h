#pragma once

#include "game/profile/GameRecords.h"

namespace engine {
class Log;
class PrefsStore;
}  // namespace engine

// The records in the saved-value store, under keys of their own that begin with "records". A
// store without them (from before there were records) holds no games yet; records that the game
// could not have written read as none, with one error line.
namespace RecordsStore {

GameRecords Load(const engine::PrefsStore& store, engine::Log* log);
// Every value, each written at once.
void Save(engine::PrefsStore& store, const GameRecords& records);
// Only the running counts that a move changes: sends, merges, the longest combo, time played
// (the store keeps a value written again unchanged as it was).
void SaveCounts(engine::PrefsStore& store, const GameRecords& records);

}  // namespace RecordsStore
