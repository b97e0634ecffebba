#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {

using engine::PrefsStore;

// A backend that keeps what each commit hands it, and refuses commits while `failure` is set.
class DiskPrefs : public PrefsStore {
 public:
  explicit DiskPrefs(engine::Log* log = nullptr) : PrefsStore({}, log) {}

  PrefsStore::Values disk;
  std::vector<std::set<std::string>> commits;  // the keys of each commit that succeeded
  std::optional<std::string> failure;

 protected:
  std::optional<std::string> Persist(const std::set<std::string>& keys) override {
    if (failure) return failure;
    for (const std::string& key : keys) {
      if (auto value = Find(key)) {
        disk[key] = *value;
      } else {
        disk.erase(key);
      }
    }
    commits.push_back(keys);
    return std::nullopt;
  }
};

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
  DiskPrefs prefs{&tw.log};
  Writer* writer = nullptr;

  PrefsCommitTest() {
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
    if (frame == 3) return;  // a frame that writes nothing commits nothing
    for (const char* key : {"a", "b", "c"}) Write(key, frame);
    if (frame == 2) prefs.Delete("b");
  };
  for (int i = 0; i < 3; ++i) tw->Tick(0.016f);
  ASSERT_EQ(prefs.commits.size(), 2u);
  EXPECT_EQ(prefs.commits[0], (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(prefs.commits[1], (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(prefs.disk, (PrefsStore::Values{{"a", 2}, {"c", 2}}));
  EXPECT_EQ(prefs.CommitCount(), 2);
  EXPECT_EQ(prefs.FlushCount(), 6);
  EXPECT_FALSE(prefs.Dirty());
}

TEST_F(PrefsCommitTest, AScreenSwitchAndABackgroundCommitAtOnce) {
  std::optional<PrefsStore::Values> diskWhenBuilt;
  tw->RegisterScene("Next", [&](engine::World&) { diskWhenBuilt = prefs.disk; });
  writer->onDestroy = [&] { Write("left", 1); };
  tw->LoadScene("Next");
  tw->Tick(0.016f);
  EXPECT_EQ(diskWhenBuilt, (PrefsStore::Values{{"left", 1}}))
      << "the old screen's last writes are kept before the new one is built";

  Write("paused", 2);  // between frames, as a tap's handler writes
  tw->SetApplicationPaused(true);
  EXPECT_EQ(prefs.disk.count("paused"), 1u);
}

}  // namespace
