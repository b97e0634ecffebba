#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/profile/UtilsLists.h"

namespace engine {
class Log;
class PrefsStore;
}  // namespace engine

// The game as it stood just before the last send, for the undo item: the board in the saved
// layout (values with their pending steps per road, an empty road as the single value 0), the
// score, the current and next values, the game's highest value and the base power. It is
// stored beside the board under keys of their own that begin with "undo", so that an undo
// still works after the game was closed.
struct UndoSnapshot {
  std::vector<std::vector<float>> board;
  float score = 0;
  float current = 2;
  float next = 4;
  float gameHighest = 2;
  int32_t basePow = 1;

  bool operator==(const UndoSnapshot&) const = default;

  // Whether the values could have been written by the game.
  bool Sound() const;

  // The stored snapshot; none when there is none, or (with one error line) when it is damaged.
  static std::optional<UndoSnapshot> Load(const engine::PrefsStore& store, engine::Log* log);
  // No undo until the next send.
  static void Drop(engine::PrefsStore& store);
};

// Saves one snapshot after another under the undo's keys, for Load: a road of the board equal to
// the one of `last`, the snapshot this saver saved last to the same store (when its owner keeps
// it), is not written again.
class UndoSaver {
 public:
  UndoSaver();
  void Save(engine::PrefsStore& store, const UndoSnapshot& snapshot, const UndoSnapshot* last);
  // The next save writes the whole board.
  void Forget() { board_.Forget(); }

 private:
  Utils::Stored2DFloatList board_;
};
