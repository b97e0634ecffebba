#include <functional>
#include <string>

#include "GameScreenFixture.h"
#include "game/players/ExpertPlayer.h"
#include "game/profile/Comfort.h"
#include "game/screens/BestRoadHint.h"

namespace {

using screen_testing::GameScreenFixture;
using screen_testing::Layout;

struct BestRoadHintTest : GameScreenFixture {
  BestRoadHint* hint = nullptr;

  // The game screen on `saved` with `current` and `next` to send, the hint on or off.
  void OpenWith(const Layout& saved, float current, float next, bool on = true) {
    tw.prefs.SetInt(Comfort::kBestRoadHintKey, on ? 1 : 0);
    tw.prefs.SetFloat("curBlockNumber", current);
    tw.prefs.SetFloat("nextBlockNumber", next);
    OpenScreen(saved, 100);
    tw.Advance(0.5);  // the hint lights a moment after the board came to rest
    hint = tw->Find("bestRoadHint")->GetComponent<BestRoadHint>();
  }
  bool Lit() const { return hint->light->ActiveSelf(); }
  // The expert's road on the game as the screen holds it.
  int32_t ExpertsRoad() const {
    GameModel game = board->Game();
    game.SetValues(board->ProfileValues());
    return players::ExpertRoad(game);
  }
};

// A full board whose lowest blocks are `lowest`, no two neighbours in a road equal.
Layout FullBoard(const std::vector<float>& lowest) {
  Layout board = board_testing::DeadBoard();
  for (size_t road = 0; road < board.size(); ++road) board[road].back() = lowest[road];
  return board;
}

TEST_F(BestRoadHintTest, LightsTheExpertsRoadForTheCurrentBlock) {
  struct Case {
    const char* what;
    Layout saved;
    float current, next;
    int32_t road;
  };
  Layout roomInRoad4 = FullBoard({4, 2, 4, 2, 4});
  roomInRoad4[4].pop_back();
  const Case cases[] = {
      {"beneath its equal, where it merges", {{2, 4}, {16}, {}, {32, 8}, {4, 2}}, 8, 2, 3},
      {"the one road with room", roomInRoad4, 8, 16, 4},
      {"the one full road it doubles in", FullBoard({4, 2, 16, 2, 4}), 16, 2, 2},
      {"none on a dead board", FullBoard({4, 2, 4, 2, 4}), 8, 2, -1},
  };
  for (const Case& c : cases) {
    tw.Reset();
    OpenWith(c.saved, c.current, c.next);
    EXPECT_EQ(hint->Road(), c.road) << c.what;
    EXPECT_EQ(hint->Road(), ExpertsRoad()) << c.what;
    EXPECT_EQ(Lit(), c.road >= 0) << c.what;
    if (c.road < 0) continue;
    const engine::GameObject* road = board->roadObjList[static_cast<size_t>(c.road)].Get();
    EXPECT_EQ(hint->light->localPosition.x, road->localPosition.x) << c.what;
  }
}

// The block the profile holds is the one hinted, also when it changed after the last send (as the
// start-from chooser changes it).
TEST_F(BestRoadHintTest, FollowsTheCurrentBlockTheProfileHolds) {
  OpenWith({{2, 4}, {16}, {}, {32, 8}, {4, 2}}, 8, 2);
  ASSERT_EQ(hint->Road(), 3);
  user->curBlockNumber = 2;
  tw.Advance(board_testing::kFrame);
  EXPECT_EQ(hint->Road(), 1);
  EXPECT_EQ(hint->Road(), ExpertsRoad());
}

TEST_F(BestRoadHintTest, GoesOutUntilTheBoardIsAtRestAgain) {
  struct Case {
    const char* what;
    std::function<void(BestRoadHintTest&)> start, end;
  };
  const Case cases[] = {
      {"a block in flight", [](BestRoadHintTest& t) { t.Send(2, 32); }, [](BestRoadHintTest&) {}},
      {"an item in use", [](BestRoadHintTest& t) { t.board->UseItem(1); },
       [](BestRoadHintTest& t) { t.board->UseItemOver(1, false); }},
      {"a dialog over the board",
       [](BestRoadHintTest& t) { t.screen->restartBox->SetActive(true); },
       [](BestRoadHintTest& t) { t.screen->restartBox->SetActive(false); }},
  };
  for (const Case& c : cases) {
    tw.Reset();
    OpenWith({{2, 4}, {16}, {}, {32, 8}, {4, 2}}, 8, 2);
    ASSERT_TRUE(Lit()) << c.what;
    c.start(*this);
    tw.Advance(0.3);
    EXPECT_FALSE(Lit()) << c.what;
    EXPECT_EQ(hint->Road(), -1) << c.what;
    c.end(*this);
    tw.Advance(1.5);
    EXPECT_TRUE(Lit()) << c.what << ": at rest again";
    EXPECT_EQ(hint->Road(), ExpertsRoad()) << c.what;
  }
}

// A new game's empty board lies still while the start-from chooser is about to open: the hint
// waits for it instead of flashing up beneath it.
TEST_F(BestRoadHintTest, StaysOutUntilANewGamesChooserHasOpened) {
  OpenWith({{2, 4}, {16}, {}, {32, 8}, {4, 2}}, 8, 2);
  ASSERT_TRUE(Lit());
  Tap("OnNewGameBtn");
  tw.Advance(board_testing::kFrame);
  Tap("OnSureBtn");
  for (int frame = 0; frame < 60 && !screen->startFromBox->ActiveSelf(); ++frame) {
    tw.Advance(board_testing::kFrame);
    EXPECT_FALSE(Lit()) << "frame " << frame;
  }
  ASSERT_TRUE(screen->startFromBox->ActiveSelf());
  screen->startFromBox->SetActive(false);
  tw.Advance(1);
  EXPECT_TRUE(Lit()) << "on the new game's board";
}

// An undo changes the board without moving a block: the hint waits as after any rest, then
// lights the road for the board brought back.
TEST_F(BestRoadHintTest, WaitsAgainAfterAnUndo) {
  OpenWith({{2, 4}, {16}, {}, {32, 8}, {4, 2}}, 8, 2);
  ASSERT_EQ(hint->Road(), 3);
  Send(2, 64);
  tw.Advance(2);
  ASSERT_TRUE(Lit());
  ASSERT_TRUE(board->Undo(0));
  tw.Advance(0.2);
  EXPECT_FALSE(Lit()) << "the wait starts again";
  tw.Advance(0.3);
  EXPECT_TRUE(Lit());
  EXPECT_EQ(hint->Road(), ExpertsRoad()) << "the road for the board brought back";
}

// Off, the hint never searches; on, it searches each position once, however long it stays.
TEST_F(BestRoadHintTest, SearchesOnlyWhenOnAndOncePerPosition) {
  int searches = 0;
  OpenWith({{2, 4}, {16}, {}, {32, 8}, {4, 2}}, 8, 2, false);
  hint->hint = players::RoadHint([&searches](const GameModel&) {
    ++searches;
    return 0;
  });
  Send(3, 8);
  tw.Advance(2);
  board->UseItem(1);
  tw.Advance(0.5);
  board->UseItemOver(1, false);
  tw.Advance(0.5);
  EXPECT_EQ(searches, 0);
  EXPECT_FALSE(Lit());

  Comfort::Set(*tw, Comfort::kBestRoadHintKey, 1);
  tw.Advance(1);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(hint->Road(), 0);
  Send(2, 64);
  tw.Advance(2);
  EXPECT_EQ(searches, 2) << "one search for the board the send left";
}

}  // namespace
