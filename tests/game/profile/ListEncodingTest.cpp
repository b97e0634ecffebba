/*
 * Pins how lists are laid out in a preferences store: a count under one key and each element under
 * that key followed by its index, with an int count for plain lists and a float row count for 2D
 * lists. The first tables compare the exact keys and flushes of a write, then what a read gives
 * for absent, mistyped or damaged entries. Other tests write several lists to one store in
 * sequence, because keys left by an earlier write are part of the behaviour they check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "ListEncodingCountingPrefs.h"
#include "game/profile/UtilsLists.h"

namespace {

using engine::PrefValue;
using Keys = std::map<std::string, PrefValue>;
using Rows = std::vector<std::vector<float>>;

// `keys` is the complete expected content of the store, so a stray key fails a case just as a
// missing one does.
struct WriteCase {
  const char* name;
  std::function<void(engine::PrefsStore&)> write;
  Keys keys;
  // One flush for each count written: the 2D list with two rows expects 3, one for the row count
  // and one for each row, while a list without rows expects 1.
  int flushes;
};

TEST(ListEncodingTest, ListsSpreadOverCountAndElementKeysWithTheirTypes) {
  const std::vector<WriteCase> cases = {
      {"int list",
       [](auto& s) {
         Utils::SetIntList(s, "x", {4, 7});
       },
       {{"xIntList", int32_t{2}}, {"xIntList0", int32_t{4}}, {"xIntList1", int32_t{7}}},
       1},
      {"empty int list",
       [](auto& s) { Utils::SetIntList(s, "x", {}); },
       {{"xIntList", int32_t{0}}},
       1},
      {"float list",
       [](auto& s) { Utils::SetFloatList(s, "x", {1.5f}); },
       {{"xFloatList", int32_t{1}}, {"xFloatList0", 1.5f}},
       1},
      {"2D list without rows",
       [](auto& s) { Utils::Set2DFloatList(s, {}, "x"); },
       {{"xFloat1RowList", 0.0f}},
       1},
      {"2D list",
       [](auto& s) {
         // Each row is a float list of its own, named by the outer key and the row index, so the
         // first element of row 0 ends in "0FloatList0". The empty row 1 still stores a count of
         // 0.
         Utils::Set2DFloatList(s, {{2}, {}}, "x");
       },
       {{"xFloat1RowList", 2.0f},
        {"xFloat1RowList0FloatList", int32_t{1}},
        {"xFloat1RowList0FloatList0", 2.0f},
        {"xFloat1RowList1FloatList", int32_t{0}}},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MemoryPrefs store;
    c.write(store);
    EXPECT_EQ(store.All(), c.keys);
    EXPECT_EQ(store.FlushCount(), c.flushes);
  }
}

struct ReadCase {
  const char* name;
  Keys stored;
  std::vector<int32_t> expected;
};

// A count that is not a positive int gives the default, so a stored empty list reads the same as
// an absent one. Within a valid count, a missing or mistyped element reads as 0 and keeps its
// place: 1, missing, 3 gives {1, 0, 3}.
TEST(ListEncodingTest, IntListReadsStoredElementsOrTheDefault) {
  const std::vector<int32_t> def = {5, 6};
  const std::vector<ReadCase> cases = {
      {"count absent", {}, def},
      {"count zero", {{"xIntList", int32_t{0}}}, def},
      {"negative count", {{"xIntList", int32_t{-3}}}, def},
      {"count stored as a float", {{"xIntList", 2.0f}, {"xIntList0", int32_t{1}}}, def},
      {"element missing inside the count",
       {{"xIntList", int32_t{3}}, {"xIntList0", int32_t{1}}, {"xIntList2", int32_t{3}}},
       {1, 0, 3}},
      {"element stored as a float", {{"xIntList", int32_t{1}}, {"xIntList0", 8.0f}}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MemoryPrefs store;
    for (const auto& [key, value] : c.stored) store.Set(key, value);
    EXPECT_EQ(Utils::GetIntList(store, "x", def), c.expected);
  }
}

// The count alone bounds a read. After the second write it is 1, so the old elements 2 and 3 are
// still stored but no longer returned.
TEST(ListEncodingTest, ShorterListHidesButKeepsTheOldElements) {
  engine::MemoryPrefs store;
  Utils::SetIntList(store, "x", {1, 2, 3});
  Utils::SetIntList(store, "x", {9});
  EXPECT_EQ(Utils::GetIntList(store, "x", {}), std::vector<int32_t>{9});
  EXPECT_EQ(store.GetInt("xIntList1"), 2);
  EXPECT_EQ(store.GetInt("xIntList2"), 3);
}

TEST(ListEncodingTest, FloatListRoundTrips) {
  engine::MemoryPrefs store;
  const std::vector<float> values = {2, 0.5f, 1048576, -4};
  Utils::SetFloatList(store, "f", values);
  EXPECT_EQ(Utils::GetFloatList(store, "f", {}), values);
}

TEST(ListEncodingTest, TwoDimensionalListRoundTripsRowsOfAnyLength) {
  // No rows and two empty rows must stay distinct: the first is stored as a row count of 0, the
  // second as 2.
  const std::vector<Rows> cases = {
      {},
      {{}, {}},
      {{2, 4, 8}, {}, {16}, {2, 2, 2, 2, 2, 2, 2}, {1024}},
  };
  for (const auto& rows : cases) {
    engine::MemoryPrefs store;
    Utils::Set2DFloatList(store, rows, "blockInfoList");
    EXPECT_EQ(Utils::Get2DFloatList(store, "blockInfoList"), rows);
  }
}

// A writer that skips the rows it wrote before must leave the store exactly as a full write of
// every list would, whatever the rows do from one write to the next; once it forgets (here: it
// writes to another store), it writes every row.
TEST(ListEncodingTest, StoredListLeavesTheKeysOfAFullWriteOfEveryList) {
  // In turn: a first write, the same rows again, a longer row 0, then row 1 emptied, row 2
  // shortened and a row added. The last three go to the second store, where rows return after an
  // empty list.
  const std::vector<Rows> writes = {
      {{2}, {0}, {4, 8}},       {{2}, {0}, {4, 8}}, {{2, 16}, {0}, {4, 8}},
      {{2, 16}, {}, {4}, {32}}, {{2, 16}, {64}},    {},
      {{2, 16}, {64}, {0}},
  };
  // Both stores of a pair get the same sequence of lists, so the keys left over from longer old
  // rows have to match too.
  struct Stores {
    engine::MemoryPrefs written, full;
  };
  Stores stores[2];
  Utils::Stored2DFloatList writer("x");
  for (size_t i = 0; i < writes.size(); ++i) {
    SCOPED_TRACE(i);
    Stores& s = stores[i < 4 ? 0 : 1];
    // Write 4 starts on an empty store, yet the list passed as the previous one also begins with
    // {2, 16}. Without Forget that row could be skipped as unchanged and its keys would be missing
    // here.
    if (i == 4) writer.Forget();
    writer.Write(s.written, writes[i], i > 0 ? &writes[i - 1] : nullptr);
    Utils::Set2DFloatList(s.full, writes[i], "x");
    EXPECT_EQ(s.written.All(), s.full.All());
    EXPECT_EQ(Utils::Get2DFloatList(s.written, "x"), writes[i]);
  }
}

// A damaged count must cost at most the read of the count itself: no element reads, no
// allocation sized by it.
TEST(ListEncodingTest, AbsentOrDamagedCountsReadNoElements) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<const char*, Keys>> rowCounts = {
      {"absent", {}},
      {"NaN", {{"xFloat1RowList", std::numeric_limits<float>::quiet_NaN()}}},
      {"infinite", {{"xFloat1RowList", inf}}},
      {"negative", {{"xFloat1RowList", -1.0f}}},
      {"huge", {{"xFloat1RowList", 1e30f}}},
      {"stored as an int", {{"xFloat1RowList", int32_t{5}}}},
  };
  for (const auto& [name, stored] : rowCounts) {
    SCOPED_TRACE(name);
    profile_testing::CountingPrefs store;
    for (const auto& [key, value] : stored) store.Set(key, value);
    EXPECT_TRUE(Utils::Get2DFloatList(store, "x").empty());
    EXPECT_EQ(store.finds, 1);
  }
  // 65537 is refused just like the largest int, so the ceiling on a count lies below what the type
  // can hold.
  const std::vector<std::pair<const char*, int32_t>> listCounts = {
      {"absent", 0}, {"2^31-1", std::numeric_limits<int32_t>::max()}, {"65537", 65537}};
  for (const auto& [name, count] : listCounts) {
    SCOPED_TRACE(name);
    profile_testing::CountingPrefs store;
    // A count of 0 in the table means that the key is not set at all.
    if (count != 0) store.SetInt("xFloatList", count);
    EXPECT_EQ(Utils::GetFloatList(store, "x", {3}), std::vector<float>{3});
    EXPECT_EQ(store.finds, 1);
  }
}

}  // namespace
