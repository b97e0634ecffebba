#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "support/DiskPrefs.h"
#include "support/TestWorld.h"

namespace {

using engine::PrefsStore;
using testing_support::DiskPrefs;

// Runs `onUpdate` at every frame update, and `onDestroy` when its object goes.
class Writer : public engine::Component {
 public:
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;
  void Update(float) override {
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

struct PrefsCommitTest : ::testing::Test {
  testing_support::TestWorld tw;
  // Declared after the world because it takes the address of that world's log.
  DiskPrefs prefs{&tw.log};
  Writer* writer = nullptr;

  PrefsCommitTest() {
    // The store has to be set before Reset, so that the world begun there uses it. The writer is
    // created after that, since it must live in the new world.
    tw.store = &prefs;
    tw.Reset();
    writer = tw->CreateObject("writer")->AddComponent<Writer>();
  }
  // A write as the game makes it: set, then flush.
  void Write(const std::string& key, int32_t value) {
    prefs.SetInt(key, value);
    prefs.Flush();
  }
};

TEST_F(PrefsCommitTest, AFramesWritesCommitOnceAtItsEnd) {
  int frame = 0;
  writer->onUpdate = [&] {
    ++frame;
    // The second frame already left "a" at 2 and "b" deleted, so repeating both changes nothing.
    if (frame == 3) {  // a frame whose writes change nothing commits nothing
      Write("a", 2);
      prefs.Delete("b");
      return;
    }
    for (const char* key : {"a", "b", "c"}) Write(key, frame);
    // Setting and then deleting "b" in one frame still counts it among the commit's keys, though
    // it is gone from the disk afterwards.
    if (frame == 2) prefs.Delete("b");
  };
  for (int i = 0; i < 3; ++i) tw->Tick(0.016f);
  ASSERT_EQ(prefs.commits.size(), 2u);
  EXPECT_EQ(prefs.commits[0], (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(prefs.commits[1], (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(prefs.disk, (PrefsStore::Values{{"a", 2}, {"c", 2}}));
  EXPECT_EQ(prefs.CommitCount(), 2);
  // Three writes in each of the first two frames and one in the third make 3 + 3 + 1 flushes; a
  // Delete alone adds none.
  EXPECT_EQ(prefs.FlushCount(), 7);
  EXPECT_FALSE(prefs.Dirty());
}

TEST_F(PrefsCommitTest, AScreenSwitchAndABackgroundCommitAtOnce) {
  // Stays empty if the builder never runs, so the comparison below would fail then too.
  std::optional<PrefsStore::Values> diskWhenBuilt;
  tw->RegisterScene("Next", [&](engine::World&) { diskWhenBuilt = prefs.disk; });
  writer->onDestroy = [&] { Write("left", 1); };
  tw->LoadScene("Next");
  tw->Tick(0.016f);
  EXPECT_EQ(diskWhenBuilt, (PrefsStore::Values{{"left", 1}}))
      << "the old screen's last writes are kept before the new one is built";

  Write("paused", 2);  // between frames, as a tap's handler writes
  // No tick follows, so the pause itself has to bring the write to disk.
  tw->SetApplicationPaused(true);
  EXPECT_EQ(prefs.disk.count("paused"), 1u);
}

TEST_F(PrefsCommitTest, AFailedCommitKeepsEveryKeyDirtyUntilOneSucceeds) {
  Write("kept", 1);
  tw->Tick(0.016f);
  prefs.failure = "disk full";
  // Empties the log, so that the counts below cover only the failure and the recovery.
  tw.logLines.TakeLines();

  Write("hammer", 1);  // a frame's writes that cannot be kept ...
  Write("diamondCnt", 300);
  tw->Tick(0.016f);
  Write("curScore", 8);  // ... and the frames after it
  prefs.Delete("kept");
  prefs.Flush();
  tw->Tick(0.016f);
  tw->Tick(0.016f);
  EXPECT_EQ(prefs.disk, (PrefsStore::Values{{"kept", 1}})) << "no frame half kept";
  EXPECT_EQ(prefs.CommitError(), "disk full");
  EXPECT_TRUE(prefs.Dirty());
  EXPECT_EQ(prefs.GetInt("diamondCnt"), 300) << "the game plays on in memory";
  EXPECT_EQ(tw.logLines.Errors().size(), 1u) << "one line, not one a retry";

  prefs.failure.reset();
  // Nothing new is written here: the tick alone retries what is still dirty. The commit holds the
  // keys of all the failed frames, with the deleted "kept" among them.
  tw->Tick(0.016f);
  EXPECT_EQ(prefs.disk, prefs.All());
  EXPECT_EQ(prefs.commits.back(),
            (std::set<std::string>{"curScore", "diamondCnt", "hammer", "kept"}));
  EXPECT_EQ(prefs.CommitError(), std::nullopt);
  EXPECT_FALSE(prefs.Dirty());
  EXPECT_EQ(tw.logLines.TakeLines().size(), 2u) << "the failure, then the recovery";
}

// Readers that keep what they read rely on the change count: every write that changes a value
// moves it (a new key, a new value, another type, a deletion), and no other write does.
TEST(PrefsChangeCount, MovesWithEveryWriteThatChangesAValueOnly) {
  engine::MemoryPrefs prefs;
  const std::pair<std::function<void()>, bool> writes[] = {
      {[&] { prefs.SetInt("a", 1); }, true}, {[&] { prefs.SetInt("a", 1); }, false},
      {[&] { prefs.SetInt("a", 2); }, true}, {[&] { prefs.SetFloat("a", 2); }, true},
      {[&] { prefs.Delete("a"); }, true},    {[&] { prefs.Delete("a"); }, false},
      {[&] { prefs.Commit(); }, false},
  };
  for (size_t i = 0; i < std::size(writes); ++i) {
    const int before = prefs.ChangeCount();
    writes[i].first();
    EXPECT_EQ(prefs.ChangeCount() != before, writes[i].second) << "write " << i;
  }
}

}  // namespace
