#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "game/board/BoardFixture.h"
#include "support/DiskPrefs.h"

namespace {

using board_testing::kFrame;
using board_testing::Layout;
using testing_support::DiskPrefs;

// The game over a store that fails while its disk is "full", and restarts over what the disk
// holds.
struct StoreFailureTest : board_testing::BoardFixture {
  std::unique_ptr<DiskPrefs> store;

  // What the player sees of the game: the board and the profile's numbers.
  struct Shown {
    Layout board;
    float curScore, highestScore, curBlockNumber, nextBlockNumber;
    int32_t diamondCnt;
    bool operator==(const Shown&) const = default;
  };

  // Starts the app over a disk holding `disk`, on `scene`.
  void Start(engine::PrefsStore::Values disk, const char* scene = "GameScene") {
    tw.world.reset();
    store = std::make_unique<DiskPrefs>(&tw.log, std::move(disk));
    tw.store = store.get();
    tw.Reset();
    if (std::string(scene) == "GameScene") return Open();
    scenes::RegisterAllScenes(*tw);
    tw->LoadScene(scene);
    tw.Advance(0.5);
  }
  // A game in progress: a board and its score, so that no start-from chooser opens.
  static engine::PrefsStore::Values SavedGame() {
    engine::MemoryPrefs saved;
    const Layout board{{8, 2}, {16, 4, 2}, {0}, {4}, {2}};
    Utils::Set2DFloatList(saved, board, "blockInfoList");
    saved.SetFloat("curScore", 38);
    return saved.All();
  }
  Shown Showing() const {
    return {Board(),
            user->curScore,
            user->highestScore,
            user->curBlockNumber,
            user->nextBlockNumber,
            user->diamondCnt};
  }
  void SendAndSettle(int road, float value) {
    Send(road, value);
    tw.Advance(3);
  }
  bool NoticeShown() const { return tw.world->Find("StoreTipsRoot") != nullptr; }
};

TEST_F(StoreFailureTest, TheNoticeShowsOnEveryScreenWhileWritesFailAndGoesWithTheFirstSave) {
  for (const char* scene : {"MainScene", "GameScene"}) {
    SCOPED_TRACE(scene);
    Start(SavedGame(), scene);
    EXPECT_FALSE(NoticeShown());
    store->failure = "database or disk is full";
    store->SetInt("diamondCnt", 400);  // a write the frame cannot keep
    tw.Advance(2 * kFrame);
    EXPECT_TRUE(NoticeShown());
    tw.Advance(1);
    EXPECT_TRUE(NoticeShown()) << "it stays while the writes fail";
    store->failure.reset();
    tw.Advance(2 * kFrame);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(store->disk.at("diamondCnt"), engine::PrefValue{400});
  }
}

TEST_F(StoreFailureTest, OnAFullDiskTheGamePlaysOnAndWhenSpaceReturnsARestartShowsItsLastFrame) {
  Start(SavedGame());
  SendAndSettle(2, 32);
  const auto keptDisk = store->disk;
  EXPECT_EQ(keptDisk, store->All());

  store->failure = "database or disk is full";
  SendAndSettle(0, 2);  // merges with the 2 below the 8
  SendAndSettle(4, 2);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(store->disk, keptDisk) << "nothing of a frame that could not be kept";
  ASSERT_NE(store->All(), keptDisk) << "the sends changed the game";
  const Shown shown = Showing();

  store->failure.reset();
  tw.Advance(2 * kFrame);
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(store->disk, store->All()) << "every key written while the disk was full";
  Start(store->disk);
  EXPECT_EQ(Showing(), shown);
}

TEST_F(StoreFailureTest, AGameKilledWhileWritesFailComesBackAsItsLastKeptFrame) {
  Start(SavedGame());
  SendAndSettle(2, 32);
  const Shown kept = Showing();
  store->failure = "database or disk is full";
  SendAndSettle(0, 2);
  SendAndSettle(3, 4);
  ASSERT_NE(Showing(), kept);
  Start(store->disk);  // killed: only the disk is left
  EXPECT_EQ(Showing(), kept);
}

}  // namespace
