/*
 * Writes preferences through one store, closes it and reads them through a new one, so what is
 * checked has been through the file and not just through memory. The tests cover extreme values of
 * the three types, reads with the wrong type, and keys full of quotes and SQL. Each store must be
 * closed before the next is opened, because an open one holds the folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "StoreTempDir.h"
#include "app/store/SqlitePrefs.h"
#include "engine/Log.h"

namespace {

using engine::PrefValue;

struct StoreRoundTripTest : ::testing::Test {
  store_test::TempDir dir;
  engine::Log log;
  engine::LogRecorder lines{log};

  std::unique_ptr<engine::PrefsStore> Open() {
    std::string error;
    auto store = upmerge::app::OpenSqliteStore(dir.Path().string(), log, error);
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value; callers get
    // the null pointer if opening failed.
    EXPECT_NE(store, nullptr) << error;
    return store;
  }
};

TEST_F(StoreRoundTripTest, EveryTypeComesBackAfterReopening) {
  // 5.0f must not come back as an integer although it is whole, and the last text needs its
  // explicit length, or it would end at the NUL as "a".
  const std::vector<std::pair<std::string, PrefValue>> cases = {
      {"intZero", int32_t{0}},
      {"intMin", std::numeric_limits<int32_t>::min()},
      {"intMax", std::numeric_limits<int32_t>::max()},
      {"floatFraction", 0.1f},
      {"floatWhole", 5.0f},
      {"floatHuge", 3.0e38f},
      {"floatTiny", std::numeric_limits<float>::denorm_min()},
      {"floatNegative", -1234.5f},
      {"floatInfinite", std::numeric_limits<float>::infinity()},
      {"textEmpty", std::string()},
      {"textUtf8", std::string("钻石 ダイヤ 💎")},
      {"textWithNul", std::string("a\0b", 3)},
  };
  {
    auto store = Open();
    for (const auto& [key, value] : cases) store->Set(key, value);
    store->Flush();
  }
  auto store = Open();
  for (const auto& [key, value] : cases) {
    auto found = store->Find(key);
    ASSERT_TRUE(found.has_value()) << key;
    EXPECT_EQ(*found, value) << key;
  }
  EXPECT_EQ(store->All().size(), cases.size());
  EXPECT_TRUE(lines.Errors().empty());
}

TEST_F(StoreRoundTripTest, NotANumberSurvivesAsAFloat) {
  // Kept out of the table above because NaN does not equal itself. The temporary store closes at
  // the end of this statement, which frees the folder for the next line; the default of 1 makes a
  // lost value fail.
  Open()->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(Open()->GetFloat("nan", 1)));
}

TEST_F(StoreRoundTripTest, KeyReadWithAnotherTypeReadsAsTheDefault) {
  {
    auto store = Open();
    store->SetInt("n", 7);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "12");
    // The later write replaces the earlier one together with its type, so reading the key as an
    // int gives the default and not the old 1.
    store->SetInt("changed", 1);
    store->SetString("changed", "now text");
    store->Flush();
  }
  auto store = Open();
  EXPECT_EQ(store->GetFloat("n", -1), -1);
  EXPECT_EQ(store->GetString("n", "def"), "def");
  EXPECT_EQ(store->GetInt("f", -1), -1);
  EXPECT_EQ(store->GetInt("s", -1), -1);
  EXPECT_EQ(store->GetInt("changed", -1), -1);
  EXPECT_EQ(store->GetString("changed"), "now text");
  EXPECT_TRUE(store->HasKey("n"));
}

TEST_F(StoreRoundTripTest, AnyTextIsAKeyAndNeverReachesTheQuery) {
  // Pasted into a query as text, "x' OR '1'='1" could match every row and the DROP key could end
  // the statement. The empty string is a key like the others.
  const std::vector<std::string> keys = {
      "钻石数量",     "🎉🚀",          "it's",           "say \"hi\"", "'; DROP TABLE prefs; --",
      "x' OR '1'='1", "back\\slash", "tab\tnew\nline", "",           "%_*?",
  };
  {
    auto store = Open();
    // Each key gets its own index as value, so two keys taken for one another would show.
    for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int32_t>(i));
    store->Flush();
  }
  auto store = Open();
  ASSERT_EQ(store->All().size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int32_t>(i)) << keys[i];
  }
  store->Delete("'; DROP TABLE prefs; --");
  store->Flush();
  store.reset();
  // Ten keys less one: the delete took the row of that name, and the table is still there.
  EXPECT_EQ(Open()->All().size(), keys.size() - 1);
}

}  // namespace
