#include <gtest/gtest.h>

#include <vector>

#include "game/board/GameModel.h"

namespace {

using Layout = std::vector<std::vector<float>>;  // per road, row 0 first
using Item = GameModel::Item;

// Draws 0, 1, 2, ... in turn.
class CountingDeal final : public GameModel::DealSource {
 public:
  int32_t Draw(int32_t count) override { return next_++ % count; }

 private:
  int32_t next_ = 0;
};

template <class T>
int Count(const GameModel::Reports& reports) {
  int n = 0;
  for (const auto& r : reports) n += std::holds_alternative<T>(r) ? 1 : 0;
  return n;
}

// A game model on a board placed at rest, with a clock and a deal.
struct Game {
  GameModel model;
  GameModel::Reports reports;
  CountingDeal deal;
  double now = 0;

  explicit Game(const Layout& layout, GameValues values = {}) {
    values.diamonds = values.diamonds ? values.diamonds : 1000;
    model.SetValues(values);
    for (size_t road = 0; road < layout.size(); ++road) {
      for (float v : layout[road]) model.Place(static_cast<int32_t>(road), v, false, 0, reports);
    }
    reports.clear();
  }
  uint32_t Id(int32_t road, int32_t row) const { return model.Board().At({road, row})->id; }
  Layout Board() const {
    Layout out;
    for (const auto& road : model.Board().Snapshot()) {
      out.push_back(road == std::vector<float>{0} ? std::vector<float>{} : road);
    }
    return out;
  }
  const GameValues& Values() const { return model.GetValues(); }
  bool Send(int32_t road) { return model.Send(road, now, deal, reports); }
  bool Pick(uint32_t id) { return model.Pick(id, now, reports); }
  // Runs each step at its own time until `seconds` from now.
  void Advance(double seconds) {
    const double end = now + seconds;
    while (const auto due = model.NextDue()) {
      if (*due > end) break;
      now = *due;
      model.RunDue(now, reports);
    }
    now = end;
  }
  void Settle() {
    model.Settle(reports);
    if (const auto due = model.NextDue()) now = *due;
  }
};

TEST(GameModel, ASendRollsTheValuesAndDealsTheNextFromTheTierTable) {
  GameValues values;
  values.current = 8;
  values.next = 16;
  values.basePow = 3;
  Game game({}, values);
  ASSERT_TRUE(game.Send(2));
  EXPECT_EQ(game.Values().current, 16);
  EXPECT_EQ(game.Values().next, 8);  // draw 0 of base power 3
  ASSERT_TRUE(std::holds_alternative<GameModel::Dealt>(game.reports[1]));
  const auto odds = game.model.DealOdds();
  ASSERT_EQ(odds.size(), 6u);
  for (size_t r = 0; r < odds.size(); ++r) {
    EXPECT_EQ(odds[r].value, tiers::DealtValue(3, static_cast<int32_t>(r)));
    EXPECT_DOUBLE_EQ(odds[r].probability, 1.0 / 6);
  }
  EXPECT_EQ(odds.front().value, 8);
  EXPECT_EQ(odds.back().value, 256);
}

TEST(GameModel, RefusedSendsChangeNothing) {
  Layout full(5, std::vector<float>{});
  for (int row = 0; row < 7; ++row) full[0].push_back(row % 2 ? 4.0f : 2.0f);
  GameValues values;
  values.current = 8;
  Game game(full, values);
  const GameModel before = game.model;
  EXPECT_FALSE(game.model.RoadTakes(0));
  EXPECT_FALSE(game.Send(0));
  game.model.UseItem(Item::Hammer, game.reports);
  EXPECT_FALSE(game.Send(1));  // an item is in use
  EXPECT_EQ(game.Values(), before.GetValues());
  EXPECT_EQ(game.Board(), Game(full, values).Board());
}

TEST(GameModel, TheTwentyFifthSendAsksForAnInterstitial) {
  Game game({});
  int asked = 0;
  for (int send = 1; send <= 50; ++send) {
    game.reports.clear();
    ASSERT_TRUE(game.Send(send % 5));
    asked += Count<GameModel::InterstitialDue>(game.reports);
    EXPECT_EQ(asked, send / 25) << send;
    game.model.ClearBoard();
  }
}

// The hammer and the change item each charge their price once, the second use more; a tap
// without the diamonds changes nothing at all.
TEST(GameModel, ItemsArePaidOnceAndRefusedForWantOfDiamonds) {
  struct Case {
    const char* name;
    Item item;
    int32_t diamonds;
    int32_t paid;
  };
  const Case cases[] = {
      {"a hammer", Item::Hammer, 1000, 150},
      {"a hammer without the diamonds", Item::Hammer, 149, 0},
      {"a swap", Item::Change, 1000, 175},
      {"a swap without the diamonds", Item::Change, 174, 0},
  };
  for (const Case& c : cases) {
    GameValues values;
    values.diamonds = c.diamonds;
    Game game({{8, 4}, {16}}, values);
    const Layout board = game.Board();
    game.model.UseItem(c.item, game.reports);
    game.Pick(game.Id(0, 0));
    if (c.item == Item::Change) game.Pick(game.Id(1, 0));
    game.Advance(1);
    game.Settle();
    EXPECT_EQ(game.Values().diamonds, c.diamonds - c.paid) << c.name;
    EXPECT_EQ(Count<GameModel::Paid>(game.reports), c.paid ? 1 : 0) << c.name;
    if (c.paid == 0) {
      EXPECT_EQ(game.Board(), board) << c.name;
      EXPECT_EQ(game.model.ItemInUse(), c.item) << c.name;
      EXPECT_EQ(game.Values().hammerUses + game.Values().changeUses, 0) << c.name;
    } else {
      EXPECT_EQ(game.model.ItemInUse(), Item::None) << c.name;
    }
  }
  Game twice({{8, 4, 2}, {16}});
  for (int use = 0; use < 2; ++use) {
    twice.model.UseItem(Item::Hammer, twice.reports);
    twice.Pick(twice.Id(0, 0));
    twice.Settle();
  }
  EXPECT_EQ(twice.Values().diamonds, 1000 - 150 - 170);
  EXPECT_EQ(twice.Board(), (Layout{{2}, {16}, {}, {}, {}}));
}

TEST(GameModel, TheHammersBlockGoesAfterTheBlowThenTheRoadClosesUp) {
  Game game({{8, 4, 16, 4}});
  game.model.UseItem(Item::Hammer, game.reports);
  ASSERT_TRUE(game.Pick(game.Id(0, 2)));
  EXPECT_EQ(game.Board(), (Layout{{8, 4, 4}, {}, {}, {}, {}}));  // counted without it at once
  EXPECT_TRUE(game.model.Board().Moving());                      // held for the blow
  game.Advance(game.model.GetRules().hammerTime + 1e-6);
  EXPECT_FALSE(game.model.Board().IsMoving(1));
  game.Settle();
  EXPECT_EQ(game.Board(), (Layout{{16}, {}, {}, {}, {}}));
}

// The picks name blocks, not cells: a chain that moves a picked block up leaves it picked, and
// the swap exchanges the blocks where they are then.
TEST(GameModel, PicksSurviveAChainThatMovesThePickedBlocks) {
  GameValues values;
  values.current = 4;
  Game game({{4, 2, 32}}, values);
  const uint32_t picked = game.Id(0, 2);  // the 32
  ASSERT_TRUE(game.Send(1));              // the 4 lands beside road 0's 4 and absorbs it at 0.4 s
  game.Advance(0.5);
  game.model.UseItem(Item::Change, game.reports);
  ASSERT_TRUE(game.Pick(picked));
  game.Advance(0.5);  // the gap closes: the 32 moves up a row, still picked
  EXPECT_EQ(game.model.Board().CellOf(picked), (BoardCell{0, 1}));
  EXPECT_EQ(game.model.Picks(), std::vector<uint32_t>{picked});
  ASSERT_TRUE(game.Pick(game.Id(1, 0)));  // the 8
  game.Settle();
  EXPECT_EQ(game.Board(), (Layout{{2, 8}, {32}, {}, {}, {}}));
  EXPECT_EQ(game.Values().diamonds, 1000 - 175);
}

TEST(GameModel, ASwapWhosePickedBlockMovesBeforeItRunsChargesNothingAndDropsThePicks) {
  Game game({{8, 4}, {16}, {2}});
  game.model.UseItem(Item::Change, game.reports);
  ASSERT_TRUE(game.Pick(game.Id(0, 0)));
  ASSERT_TRUE(game.Pick(game.Id(1, 0)));
  game.model.Hold(game.Id(0, 0), true);  // something else holds the first pick meanwhile
  game.Advance(1);
  EXPECT_EQ(game.Values().diamonds, 1000);
  EXPECT_EQ(Count<GameModel::PicksDropped>(game.reports), 1);
  EXPECT_TRUE(game.model.Picks().empty());
  EXPECT_EQ(game.model.ItemInUse(), Item::Change);
}

// A rise into a new tier deals from the new range and takes the blocks below it off the board
// half a second later.
TEST(GameModel, ATierRiseRemovesTheBlocksBelowTheNewRange) {
  GameValues values;
  values.current = 2048;
  values.gameHighest = 2048;
  Game game({{2048}, {2, 4}}, values);
  ASSERT_TRUE(game.Send(0));  // below the 2048: they make a 4096
  game.Advance(0.85);
  EXPECT_EQ(game.Values().basePow, 2);
  EXPECT_EQ(Count<GameModel::AreaRose>(game.reports), 1);
  EXPECT_EQ(game.Board(), (Layout{{4096}, {2, 4}, {}, {}, {}}));  // the 2 goes a moment later
  game.Settle();
  EXPECT_EQ(game.Board(), (Layout{{4096}, {4}, {}, {}, {}}));
  EXPECT_EQ(game.model.DealOdds().front().value, 4);
}

// A copy is the whole game: what is done to it leaves the original as it was, and assigning it
// back restores the game exactly, steps still due included (undo).
TEST(GameModel, ACopyTakenBeforeASendRestoresTheGame) {
  GameValues values;
  values.current = 4;
  Game game({{8, 4}, {4}}, values);
  const Layout start = game.Board();
  const GameModel before = game.model;
  const GameModel::SendPreview preview = game.model.Preview(1);
  game.Send(1);
  game.Advance(0.5);  // mid-chain
  const GameModel mid = game.model;
  game.Settle();
  EXPECT_TRUE(preview.taken);
  EXPECT_EQ(preview.touching, 2);
  EXPECT_EQ(preview.scoreAfter, game.model.Board().Score());
  EXPECT_EQ(preview.blocksAfter, 2);
  EXPECT_EQ(game.Board(), (Layout{{8}, {16}, {}, {}, {}}));
  game.model = mid;
  game.Settle();
  EXPECT_EQ(game.Board(), (Layout{{8}, {16}, {}, {}, {}}));
  game.model = before;
  EXPECT_EQ(game.Board(), start);
  EXPECT_EQ(game.Values(), before.GetValues());
  EXPECT_FALSE(game.model.NextDue());
}

// A block placed at rest beside an equal one that the next pass still looks at: a send far
// from both sets off their merge, and its preview says so.
TEST(GameModel, APreviewCountsAMergeTheSendSetsOffElsewhere) {
  Game game({});
  game.model.Place(0, 4, true, 0, game.reports);
  game.Settle();
  game.model.Place(1, 4, false, game.now, game.reports);
  const GameModel::SendPreview preview = game.model.Preview(3);
  EXPECT_EQ(preview.touching, 0);
  EXPECT_EQ(preview.blocksAfter, 2);
  EXPECT_EQ(preview.scoreAfter, 10);
}

}  // namespace
