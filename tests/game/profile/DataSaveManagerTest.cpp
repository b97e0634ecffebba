/*
 * Checks the component that puts typed get and set calls in front of the preference store. Setters
 * are judged by what lands in the store and by its flush count, getters by what their callbacks
 * receive. The store counts its reads, which lets a test show that a call did not touch it at all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ListEncodingCountingPrefs.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/DataSaveManager.h"

namespace {

using engine::PrefValue;

// Members are built in this order and destroyed in reverse: the world takes pointers to the log
// and the store, and the component is created inside the world, so each must come after what it
// uses.
struct DataSaveManagerTest : ::testing::Test {
  engine::Log log;
  profile_testing::CountingPrefs store;
  engine::World world{engine::Services{&log, &store}};
  DataSaveManager* data = world.CreateObject("Managers")->AddComponent<DataSaveManager>();
};

TEST_F(DataSaveManagerTest, IsTheInstanceWhileItLives) {
  EXPECT_EQ(DataSaveManager::Ins, data);
  data->gameObject()->DestroyImmediate();
  EXPECT_EQ(DataSaveManager::Ins, nullptr);
}

// All three setters write the same key, so each must also replace the previous value together with
// its type.
TEST_F(DataSaveManagerTest, EverySetterStoresItsTypeAndFlushesOnce) {
  const std::vector<std::pair<std::function<void()>, PrefValue>> cases = {
      {[&] { data->SetIntDataWithKey("k", 350); }, int32_t{350}},
      {[&] { data->SetFloatDataWithKey("k", 2048.0f); }, 2048.0f},
      {[&] { data->SetStringDataWithKey("k", "1767225600"); }, std::string("1767225600")},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    cases[i].first();
    EXPECT_EQ(store.Find("k"), cases[i].second);
    // The count runs on across the cases, so a setter that flushed twice or not at all would fail
    // here.
    EXPECT_EQ(store.FlushCount(), static_cast<int>(i) + 1);
  }
}

TEST_F(DataSaveManagerTest, GettersAnswerBeforeReturningWithTheValueOrTheDefault) {
  store.SetInt("n", 12);
  store.SetString("s", "text");
  std::vector<std::string> answers;
  data->GetIntDataWithKey("n", 350, [&](int32_t v) { answers.push_back(std::to_string(v)); });
  data->GetIntDataWithKey("absent", 350, [&](int32_t v) { answers.push_back(std::to_string(v)); });
  // "n" holds an int, so asking for it as a float gives the default 0.5, not a converted 12. The
  // string getter below treats it the same way.
  data->GetFloatDataWithKey("n", 0.5f, [&](float v) { answers.push_back(std::to_string(v)); });
  data->GetStringDataWithKey("s", "", [&](const std::string& v) { answers.push_back(v); });
  data->GetStringDataWithKey("n", "def", [&](const std::string& v) { answers.push_back(v); });
  EXPECT_EQ(answers, (std::vector<std::string>{"12", "350", "0.500000", "text", "def"}));
}

TEST_F(DataSaveManagerTest, GetterWithoutCallbackDoesNotRead) {
  data->GetIntDataWithKey("n", 0, nullptr);
  data->GetFloatDataWithKey("n", 0, nullptr);
  data->GetStringDataWithKey("n", "", nullptr);
  data->GetListIntDataWithKey("n", {}, nullptr);
  data->GetListFloatDataWithKey("n", {}, nullptr);
  EXPECT_EQ(store.finds, 0);
}

TEST_F(DataSaveManagerTest, ListsGoThroughTheListEncodings) {
  data->SetListIntDataWithKey("dailyQuestCntList", {3, -1, 0});
  data->SetListFloatDataWithKey("f", {0.25f});
  // The count sits under the key plus "IntList". Each list flushes once however many elements it
  // has, hence two flushes for the two setters.
  EXPECT_EQ(store.GetInt("dailyQuestCntListIntList"), 3);
  EXPECT_EQ(store.FlushCount(), 2);
  std::vector<int32_t> ints;
  // The default differs from the stored list, so getting 3, -1, 0 back proves that the elements
  // were read.
  data->GetListIntDataWithKey("dailyQuestCntList", {0, 0, 0}, [&](const auto& v) { ints = v; });
  EXPECT_EQ(ints, (std::vector<int32_t>{3, -1, 0}));
  std::vector<float> floats;
  data->GetListFloatDataWithKey("absent", {7}, [&](const auto& v) { floats = v; });
  EXPECT_EQ(floats, std::vector<float>{7});
}

}  // namespace
