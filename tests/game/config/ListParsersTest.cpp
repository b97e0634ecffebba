/*
 * Checks the parsers that turn text from config tables into numbers and lists. Both list parsers
 * append to what the list already holds and skip a bad piece with one error line instead of giving
 * up on the rest. ParseCardNumList then sorts by card ID, while ParseIntList keeps the order of
 * the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/config/BaseCfg.h"

namespace {

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

Pairs AsPairs(const std::vector<CardAmount>& list) {
  Pairs out;
  for (const CardAmount& c : list) out.emplace_back(c.cardId, c.amount);
  return out;
}

struct CardListCase {
  Pairs before;
  std::string text;
  Pairs after;
  int errors;
};

TEST(ParseCardNumList, AppendsThenSortsAndSkipsBadPieces) {
  // A lone "0" means no cards: nothing is added and no error is logged, yet the entries already
  // present still get sorted. An empty piece is an error, even after a final comma, and so is an
  // empty text. In "3:10:99" the third field is ignored.
  const std::vector<CardListCase> cases{
      {{}, "0", {}, 0},
      {{{9, 1}, {3, 2}}, "0", {{3, 2}, {9, 1}}, 0},
      {{}, "7:1", {{7, 1}}, 0},
      {{}, "5:1,2:3", {{2, 3}, {5, 1}}, 0},
      {{{4, 4}}, "5:1,2:3", {{2, 3}, {4, 4}, {5, 1}}, 0},
      {{}, "3:10:99", {{3, 10}}, 0},
      {{}, " 4 : -2 ", {{4, -2}}, 0},
      {{}, "5:1,,2:3", {{2, 3}, {5, 1}}, 1},
      {{}, "5:1,", {{5, 1}}, 1},
      {{}, "7", {}, 1},
      {{}, "", {}, 1},
      {{}, "x:1,2:y,3:3", {{3, 3}}, 2},
      {{}, "7:", {}, 1},
      {{}, "1:99999999999", {}, 1},
  };
  for (const CardListCase& c : cases) {
    // A new log for each case, so the counts hold only this case's lines.
    engine::Log log;
    engine::LogRecorder recorder(log);
    std::vector<CardAmount> list;
    for (auto [id, amount] : c.before) list.push_back({id, amount});
    BaseCfg::ParseCardNumList(log, list, c.text, ',', ':');
    EXPECT_EQ(AsPairs(list), c.after) << "text \"" << c.text << "\"";
    EXPECT_EQ(recorder.Count("异常"), c.errors) << "text \"" << c.text << "\"";
    EXPECT_EQ(static_cast<int>(recorder.Errors().size()), c.errors) << "text \"" << c.text << "\"";
  }
}

struct IntListCase {
  std::vector<int32_t> before;
  std::string text;
  std::vector<int32_t> after;
  int errors;
};

TEST(ParseIntList, AppendsInOrderAndSkipsBadPieces) {
  // Here "0" is a plain value, unlike in a card list. 2147483648 is one above the 32-bit maximum
  // and is skipped, while the minimum beside it is kept.
  const std::vector<IntListCase> cases{
      {{}, "4", {4}, 0},
      {{}, "1,2,3", {1, 2, 3}, 0},
      {{}, "0", {0}, 0},
      {{9}, "3,1", {9, 3, 1}, 0},
      {{}, "1,,3", {1, 3}, 1},
      {{}, "1,2,", {1, 2}, 1},
      {{}, "a", {}, 1},
      {{}, "", {}, 1},
      {{}, "2147483648,-2147483648", {-2147483648}, 1},
  };
  for (const IntListCase& c : cases) {
    engine::Log log;
    engine::LogRecorder recorder(log);
    std::vector<int32_t> list = c.before;
    BaseCfg::ParseIntList(log, list, c.text, ',');
    EXPECT_EQ(list, c.after) << "text \"" << c.text << "\"";
    EXPECT_EQ(static_cast<int>(recorder.Errors().size()), c.errors) << "text \"" << c.text << "\"";
  }
}

TEST(ParseInt, ReadsDecimal32BitIntegersOnly) {
  // Blanks around the number are allowed, blanks inside it are not. The smallest value is written
  // as -2147483647 - 1 because 2147483648 does not fit a 32-bit int before the minus is applied.
  const std::vector<std::pair<std::string, std::optional<int32_t>>> cases{
      {"15", 15},
      {" 15", 15},
      {"15 ", 15},
      {"\t-3\n", -3},
      {"+8", 8},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+-1", std::nullopt},
      {"1 5", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(BaseCfg::ParseInt(text), expected) << "text \"" << text << "\"";
  }
}

}  // namespace
