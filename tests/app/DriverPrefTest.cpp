/*
 * Runs pref lines in a session and then looks into the host's store directly, to check the type,
 * the exact value and the number of flushes each line causes. Most tests never run a frame, so no
 * game code writes between the lines and the counts belong to the lines alone. The exception plays
 * a real game and writes beneath it, to show that the game saves from its own memory and does not
 * build on what the store holds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "app/DriverHarness.h"
#include "engine/Prefs.h"
#include "game/board/UndoSnapshot.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"

namespace {

struct PrefFixture : driver_test::SessionFixture {
  // The cast holds because the test options name no data folder, which gives a memory store; with
  // any other store it throws.
  engine::MemoryPrefs& Store() { return dynamic_cast<engine::MemoryPrefs&>(host.prefs()); }
};

TEST(DriverPref, SetWritesTypedValuesAndFlushesEachOne) {
  PrefFixture f;
  f.Run("pref set int diamondCnt -350");
  f.Run("pref set float curScore 0.1");
  // Blanks before the value and at the end of the line are dropped, while the two inside the value
  // stay.
  f.Run("pref set string lastDay   1767225600 and  more ");
  f.Run("pref set string empty");
  EXPECT_EQ(f.Store().GetInt("diamondCnt"), -350);
  EXPECT_EQ(f.Store().GetFloat("curScore"), 0.1f);
  EXPECT_EQ(f.Store().GetString("lastDay"), "1767225600 and  more");
  EXPECT_TRUE(f.Store().HasKey("empty"));
  // The default would come back for a missing key, so this tells a stored empty string from none.
  EXPECT_EQ(f.Store().GetString("empty", "default"), "");
  EXPECT_EQ(f.Store().FlushCount(), 4);
}

TEST(DriverPref, SetReplacesAValueOfAnotherType) {
  PrefFixture f;
  f.Run("pref set int key 1");
  f.Run("pref set float key 2.5");
  EXPECT_EQ(f.Store().Find("key"), (engine::PrefValue{2.5f}));
}

TEST(DriverPref, TheSmallestFloatsAreNumbersToo) {
  PrefFixture f;
  f.Run("pref set float tiny 1e-45");
  // Too small even for a denormal float, this rounds to minus zero, which equals 0.0f. The default
  // of 1 in the check below rules out a missing key.
  f.Run("pref set float tinier -1e-50");
  EXPECT_EQ(f.Store().GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(f.Store().GetFloat("tinier", 1), 0.0f);
}

TEST(DriverPref, DelRemovesAKeyAndFlushes) {
  PrefFixture f;
  f.Run("pref set int key 1");
  f.Run("pref del key");
  f.Run("pref del neverThere");
  EXPECT_FALSE(f.Store().HasKey("key"));
  // The set and both deletions flush, the one of a key that was never there included.
  EXPECT_EQ(f.Store().FlushCount(), 3);
}

TEST(DriverPref, BoardWritesTheStoredBoardLayout) {
  PrefFixture f;
  f.Run("pref board 8,4 - 16,0,2 - 1024");
  // An empty road, written as a dash, is stored as a single 0, not as an empty list.
  EXPECT_EQ(Utils::Get2DFloatList(f.Store(), "blockInfoList"),
            (std::vector<std::vector<float>>{{8, 4}, {0}, {16, 0, 2}, {0}, {1024}}));
}

// A pref line under a running game changes what the store holds of its board or its undo; the
// game's next save writes its own whole, roads that did not change included.
TEST(DriverPref, AWriteUnderARunningGameIsOverwrittenWholeByItsNextSave) {
  const char* writes[] = {
      "pref board 64 64 64 64 64",
      "pref del blockInfoListFloat1RowList4FloatList0",
      "pref set float undoBlockInfoListFloat1RowList3FloatList0 64",
  };
  for (const char* write : writes) {
    SCOPED_TRACE(write);
    upmerge::app::Options options = driver_test::TestOptions();
    options.scene = "GameScene";
    driver_test::SessionFixture f(options);
    f.Run("pref board 2,4,8 8 - 4 2");
    f.Run("pref set float curScore 28");  // a game in progress: no start-from chooser
    f.Run("wait 0.5");
    f.Run("tap Road1");
    f.Run("wait 3");
    // This copy is the board between the two sends, which is what the undo saved by the second
    // send must hold.
    const std::vector<std::vector<float>> before = UserManager::Ins->blockInfoList;
    f.Run(write);
    f.Run("tap Road2");
    f.Run("wait 3");
    const engine::PrefsStore& store = f.host.prefs();
    EXPECT_EQ(Utils::Get2DFloatList(store, "blockInfoList"), UserManager::Ins->blockInfoList);
    const std::optional<UndoSnapshot> undo = UndoSnapshot::Load(store, nullptr);
    ASSERT_TRUE(undo.has_value());
    EXPECT_EQ(undo->board, before);
  }
}

TEST(DriverPref, DumpPrintsEveryKeyWithTypeAndExactValueOnOneLine) {
  PrefFixture f;
  f.Run("pref dump");
  f.Run("pref set int diamondCnt 350");
  f.Run("pref set float curScore 0.1");
  f.Run("pref set float highestScore 16777216");
  f.Run("pref set string name Ann \"A\" \xE6\x97\xA5");
  f.Run("pref dump");
  // Keys come out sorted, not in the order they were set. 0.1 is printed as the shortest text for
  // that float, not with the digits it gains as a double.
  EXPECT_EQ(f.out.str(),
            "{}\n"
            "{\"curScore\": {\"type\": \"float\", \"value\": 0.1}, "
            "\"diamondCnt\": {\"type\": \"int\", \"value\": 350}, "
            "\"highestScore\": {\"type\": \"float\", \"value\": 16777216}, "
            "\"name\": {\"type\": \"string\", \"value\": \"Ann \\\"A\\\" \xE6\x97\xA5\"}}\n");
}

}  // namespace
