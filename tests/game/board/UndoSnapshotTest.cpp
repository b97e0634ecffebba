#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/board/UndoSnapshot.h"

namespace {

// A stored undo the game could have written loads as it was saved; one with a value no block
// can take (above 2^60, not a power of two) or a base power outside the tiers reads as no undo,
// with one error line.
TEST(UndoSnapshot, AStoredUndoWithAValueNoBlockTakesReadsAsNoUndo) {
  const float above = std::ldexp(1.0f, 61);
  const float highest = std::ldexp(1.0f, 60);
  struct Case {
    const char* what;
    std::function<void(UndoSnapshot&)> change;
    bool loads;
  };
  const Case cases[] = {
      {"sound", [](UndoSnapshot&) {}, true},
      {"a board block of 2^60",
       [&](UndoSnapshot& s) {
         s.board[1] = {highest, 4};
       },
       true},
      {"a board block above 2^60",
       [&](UndoSnapshot& s) {
         s.board[1] = {above, 4};
       },
       false},
      {"a board block of 3", [](UndoSnapshot& s) { s.board[2] = {3}; }, false},
      {"a current block above 2^60", [&](UndoSnapshot& s) { s.current = above; }, false},
      {"a next block above 2^60", [&](UndoSnapshot& s) { s.next = above; }, false},
      {"a game highest above 2^60", [&](UndoSnapshot& s) { s.gameHighest = above; }, false},
      {"a base power of 8", [](UndoSnapshot& s) { s.basePow = 8; }, false},
  };
  for (const Case& c : cases) {
    UndoSnapshot saved{{{8, 4}, {2}, {0}, {0}, {16}}, 30, 4, 8, 16, 1};
    c.change(saved);
    engine::MemoryPrefs store;
    UndoSaver().Save(store, saved, nullptr);
    engine::Log log;
    engine::LogRecorder lines(log);
    const std::optional<UndoSnapshot> loaded = UndoSnapshot::Load(store, &log);
    EXPECT_EQ(loaded.has_value(), c.loads) << c.what;
    if (loaded) {
      EXPECT_EQ(*loaded, saved) << c.what;
    }
    EXPECT_EQ(lines.Errors().size(), c.loads ? 0u : 1u) << c.what;
  }
}

}  // namespace
