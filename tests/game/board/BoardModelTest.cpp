#include <gtest/gtest.h>

#include <vector>

#include "game/board/BoardModel.h"

namespace {

using Layout = std::vector<std::vector<float>>;  // per road, row 0 first; 0 = empty entry
using Kind = BoardHappening::Kind;

// A board model with a clock, built from a layout at rest (priority 0, as restored).
struct Board {
  BoardModel model;
  BoardHappenings happened;
  double now = 0;

  explicit Board(const Layout& layout = {}) {
    for (size_t road = 0; road < layout.size(); ++road) {
      for (float v : layout[road]) model.SendOneBlock(static_cast<int32_t>(road), v, happened);
    }
    happened.clear();
  }
  Layout Values() const {
    Layout out;
    for (int32_t road = 0; road < BoardModel::kRoadCount; ++road) {
      auto& values = out.emplace_back();
      for (const auto& entry : model.Road(road)) values.push_back(entry ? entry->numberCnt : 0);
    }
    return out;
  }
  const BoardBlock& At(int32_t road, int32_t row) const { return *model.At({road, row}); }
  // Makes a block a candidate of the next pass, as if it had just moved.
  void Stir(int32_t road, int32_t row) { model.SetPriority({road, row}, 3); }
  bool Send(int32_t road, float value) { return model.SendBlock(road, value, now, happened); }
  // Runs the steps due until `seconds` from now have passed (the rules' durations are floats,
  // so a step due "at 0.4" may fall a hair after it).
  void Advance(double seconds) {
    const double end = now + seconds + 1e-6;
    while (const auto next = model.NextDue()) {
      if (*next > end) break;
      now = *next;
      while (model.RunNext(now, happened)) {
      }
    }
    now = end;
  }
  std::vector<float> Scores() const {
    std::vector<float> scores;
    for (const BoardHappening& h : happened) {
      if (h.kind == Kind::Counted) scores.push_back(h.value);
    }
    return scores;
  }
  int MergingPasses() const {
    int n = 0;
    for (const BoardHappening& h : happened) n += h.kind == Kind::PassEnded && h.merged;
    return n;
  }
};

TEST(BoardModel, TheWorkedChainStepByStep) {
  Board b({{}, {}, {8, 4}});
  ASSERT_TRUE(b.Send(2, 4));
  EXPECT_TRUE(b.model.Moving());
  EXPECT_FALSE(b.Send(1, 2)) << "no send while a block flies";
  b.Advance(0.4);  // landed; absorbed the 4 above it
  EXPECT_EQ(b.Values()[2], (std::vector<float>{8, 0, 4}));
  EXPECT_EQ(b.model.Snapshot()[2], (std::vector<float>{8, 8})) << "saved with its coming step";
  b.Advance(0.2);  // became 8, moving up into row 1
  EXPECT_EQ(b.Values()[2], (std::vector<float>{8, 8}));
  EXPECT_TRUE(b.At(2, 1).isMoving);
  EXPECT_EQ(b.At(2, 1).mergePriority, 3);
  b.Advance(0.2);  // no gap: the next pass absorbed the 8 of row 0
  EXPECT_EQ(b.Values()[2], (std::vector<float>{0, 8}));
  b.Advance(0.4);  // became 16 and moved up; the last pass merged nothing
  EXPECT_EQ(b.Values()[2], (std::vector<float>{16}));
  EXPECT_EQ(b.MergingPasses(), 2);
  EXPECT_FALSE(b.model.Settling());
  EXPECT_EQ(b.Scores(), (std::vector<float>{12, 12, 8, 8, 16}))
      << "the absorbed blocks are gone at once; each value step counts before it changes";
}

// The merge rules' edge cases, each from a board at rest.
TEST(BoardModel, MergeRules) {
  struct Case {
    const char* what;
    Layout board;
    std::vector<std::vector<int32_t>> priorities;  // road, row, priority
    int32_t sendRoad;                              // -1: a pass at once instead of a send
    float sent;
    Layout settled;
  };
  const Case cases[] = {
      {"a block between two equals takes four times its value",
       {{}, {4}, {}, {4}},
       {},
       2,
       4,
       {{}, {}, {16}, {}, {}}},
      {"a neighbour taken earlier in the pass is not taken again",
       {{8}, {8}, {8}},
       {{0, 0, 3}, {2, 0, 3}},
       -1,
       0,
       {{16}, {}, {8}, {}, {}}},
      {"a block of priority 0 starts nothing but can be absorbed",
       {{4}, {4}, {4}},
       {},
       0,
       4,
       {{8}, {4}, {4}, {}, {}}},
      {"gaps close upwards, a trailing one is dropped",
       {{4, 4, 4, 2}},
       {{0, 1, 3}},
       -1,
       0,
       {{16, 2}, {}, {}, {}, {}}},
      {"a full road's doubled block is a candidate beside an older sent block",
       {{2, 16, 2, 16, 2, 16, 4}, {16, 2, 16, 2, 16, 2, 8}, {}, {32}},
       {{3, 0, 10}},
       0,
       4,
       {{2, 16, 2, 16, 2, 32}, {16, 2, 16, 2, 16, 2}, {}, {32}, {}}},
  };
  for (const Case& c : cases) {
    Board b(c.board);
    for (const auto& p : c.priorities) b.model.SetPriority({p[0], p[1]}, p[2]);
    if (c.sendRoad < 0) {
      b.model.CheckAllBlock(b.now, b.happened);
    } else {
      EXPECT_TRUE(b.Send(c.sendRoad, c.sent)) << c.what;
    }
    b.Advance(5);
    EXPECT_EQ(b.Values(), c.settled) << c.what;
  }
}

TEST(BoardModel, CandidatesWithMoreAbsorbableNeighboursActFirst) {
  Board b({{4}, {4}, {4}});
  b.Stir(1, 0);  // ages to 2 with the send below
  b.Send(0, 4);  // lands under the left 4, its only equal neighbour
  b.Advance(5);
  EXPECT_EQ(b.Values(), (Layout{{4}, {16}, {}, {}, {}}));
}

TEST(BoardModel, GapsCloseOneRowPerStep) {
  Board b({{4, 4, 4, 2}});
  b.Stir(0, 1);
  b.model.CheckAllBlock(b.now, b.happened);
  std::vector<int32_t> rowsOfTwo;
  const uint32_t two = b.At(0, 3).id;
  for (int step = 0; step < 3; ++step) {
    b.Advance(0.2);
    rowsOfTwo.push_back(b.model.CellOf(two)->row);
  }
  EXPECT_EQ(rowsOfTwo, (std::vector<int32_t>{2, 1, 1}));
}

TEST(BoardModel, FullRoads) {
  Board b({{2, 4, 8, 16, 32, 64, 128}});
  EXPECT_FALSE(b.Send(0, 4)) << "another lowest value: refused";
  EXPECT_TRUE(b.happened.empty());
  EXPECT_TRUE(b.Send(0, 128));
  EXPECT_EQ(b.At(0, 6).numberCnt, 256);
  EXPECT_EQ(b.At(0, 6).mergePriority, 10);
  EXPECT_EQ(b.happened.front().kind, Kind::Doubled);
}

TEST(BoardModel, SendsAgeThePriorities) {
  Board b;
  b.Send(0, 2);
  b.Advance(1);
  std::vector<int32_t> ages{b.At(0, 0).mergePriority};
  for (int road = 1; road <= 3; ++road) {
    b.Send(road, 4 << road);
    b.Advance(1);
    ages.push_back(b.At(0, 0).mergePriority);
  }
  EXPECT_EQ(ages, (std::vector<int32_t>{10, 2, 1, 0}));
}

TEST(BoardModel, GameOver) {
  Layout dead(5);
  for (int road = 0; road < 5; ++road) {
    for (int row = 0; row < 7; ++row) dead[road].push_back((road + row) % 2 ? 2.0f : 4.0f);
  }
  EXPECT_TRUE(Board(dead).model.IsGameOver(8));
  EXPECT_FALSE(Board(dead).model.IsGameOver(4)) << "road 0 ends in 4";
  Board gap(dead);
  gap.model.Strike(gap.At(2, 3).id, gap.happened);
  EXPECT_FALSE(gap.model.IsGameOver(8)) << "a gap, and the struck block held";
  Board short_(dead);
  short_.model.DestroyOneBlock(short_.At(4, 6).id, 0, short_.happened);
  EXPECT_FALSE(short_.model.IsGameOver(8)) << "settling";
  short_.Advance(1);
  EXPECT_FALSE(short_.model.IsGameOver(8)) << "road 4 has six blocks";
}

TEST(BoardModel, ARestoredBoardSettles) {
  Board b({{8, 8}, {}, {8, 4, 4}, {}, {2, 4}});
  b.model.SettleRestored(b.now, b.happened);
  b.Advance(5);
  EXPECT_EQ(b.Values(), (Layout{{16}, {}, {16}, {}, {2, 4}}));
  EXPECT_EQ(b.At(4, 0).mergePriority, 0) << "a block that touched no equal keeps priority 0";
  EXPECT_EQ(b.Scores().back(), 38);
}

// The hammer takes the 16 between the two 4s: the road closes up and merges into a 16. Then the
// swap puts road 1's 16 beside it, and the two merge.
TEST(BoardModel, HammerAndSwap) {
  Board b({{8, 4, 16, 4}, {2, 16}});
  const uint32_t struck = b.At(0, 2).id;
  b.model.Strike(struck, b.happened);
  EXPECT_EQ(b.Scores(), (std::vector<float>{34})) << "counted without the struck block";
  EXPECT_TRUE(b.model.Moving()) << "held for its animation";
  b.Advance(1);
  EXPECT_EQ(b.Values()[0], (std::vector<float>{8, 4, 0, 4})) << "nothing closes before it goes";
  b.model.DestroyOneBlock(struck, b.now, b.happened);
  b.Advance(5);
  EXPECT_EQ(b.Values(), (Layout{{16}, {2, 16}, {}, {}, {}}));
  b.model.Switch2Block({1, 0}, {1, 1}, b.now, b.happened);
  EXPECT_EQ(b.At(1, 0).mergePriority, 3);
  EXPECT_EQ(b.At(1, 1).mergePriority, 3);
  EXPECT_TRUE(b.model.Moving());
  b.Advance(5);
  EXPECT_EQ(b.Values(), (Layout{{32}, {2}, {}, {}, {}}));
}

// The tally is kept as the grid changes; it must read as a walk over the grid would count it.
TEST(BoardModel, TheTallyCountsAsAWalkOverTheGrid) {
  struct Case {
    const char* what;
    Layout board;
    int32_t strikeRoad;  // the block of row 0 there is struck first; -1: none
    BoardModel::Tally expected;
  };
  const Case cases[] = {
      {"whole values", {{2, 4}, {}, {8}}, -1, {3, 14, 8}},
      {"beyond a float's exact sums, added in walk order",
       {{16777216, 1, 1}},
       -1,
       {3, 16777216, 16777216}},
      {"values that are not whole", {{0.5f, 2.25f}, {3}}, -1, {3, 5.75f, 3}},
      {"the highest struck: the next one is the highest", {{8}, {64, 8}, {32}}, 1, {3, 48, 32}},
      {"one of two highest struck", {{64}, {64}}, 1, {1, 64, 64}},
      {"an empty board reads highest 2", {{4}}, 0, {0, 0, 2}},
  };
  for (const Case& c : cases) {
    Board b(c.board);
    if (c.strikeRoad >= 0) b.model.Strike(b.At(c.strikeRoad, 0).id, b.happened);
    const BoardModel::Tally tally = b.model.Totals();
    EXPECT_EQ(tally.blocks, c.expected.blocks) << c.what;
    EXPECT_EQ(tally.score, c.expected.score) << c.what;
    EXPECT_EQ(tally.highest, c.expected.highest) << c.what;
  }
}

// The simulator's use: a copy tries a move to its end, the board itself stays as it was.
TEST(BoardModel, ACopySettlesOnItsOwn) {
  Board b({{}, {}, {8, 4}});
  BoardModel trial = b.model;
  BoardHappenings ignored;
  ASSERT_TRUE(trial.SendBlock(2, 4, 0, ignored));
  trial.Settle(ignored);
  EXPECT_EQ(trial.Score(), 16);
  EXPECT_FALSE(trial.Settling());
  EXPECT_EQ(b.model.Score(), 12);
  EXPECT_FALSE(b.model.Settling());
}

}  // namespace
