/*
 * Checks where texts are broken into lines, first on small cases with a made-up measure, then on
 * the game's own Chinese and Japanese words with its real font. BreakLines is given the measuring
 * function, which is why the same code can be tried with both. The cases compare exact lines; the
 * run over the real words checks just the rules for marks that may not begin or end a line, since
 * exact breaks depend on the font.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/render/Font.h"
#include "app/render/LineBreak.h"

namespace {

using upmerge::render::BreakLines;
using Lines = std::vector<std::string>;

// Ten pixels a byte: a Latin letter is 10 wide, a Chinese or Japanese character 30.
int ByBytes(const std::string& s) {
  // Counts bytes, not characters: "あいう" is 9 bytes in UTF-8 and so 90 wide.
  return static_cast<int>(s.size()) * 10;
}

struct BreakCase {
  const char* name;
  const char* text;
  int width;
  Lines lines;
};

class BreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakTest, BreaksAsAReaderExpects) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(BreakLines(c.text, c.width, ByBytes), c.lines);
}

// A line may be exactly as wide as the limit: "Tap a road" is 10 bytes and fits in 100. In the
// last case "ABC DEF" would fit in 70, but the full stop may not stand alone on the next line, so
// the whole word moves down with it.
INSTANTIATE_TEST_SUITE_P(
    Texts, BreakTest,
    ::testing::Values(
        BreakCase{"FitsOnOneLine", "Tap a road", 200, {"Tap a road"}},
        BreakCase{
            "BetweenWordsDroppingTheBlank", "Tap a road to send", 100, {"Tap a road", "to send"}},
        BreakCase{"AWordWiderThanALineIsSplit", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        BreakCase{"AtItsOwnLineBreaks", "one\ntwo words", 60, {"one", "two", "words"}},
        BreakCase{"NoWidthBreaksOnlyAtLineBreaks", "one two\nthree", 0, {"one two", "three"}},
        BreakCase{"BetweenAnyTwoWideCharacters", "あいうえおか", 90, {"あいう", "えおか"}},
        // "。" would begin the second line: the character before it goes along.
        BreakCase{"AFullStopNeverBeginsALine", "ありません。設定", 150, {"ありませ", "ん。設定"}},
        BreakCase{
            "NorACommaOrAClosingBracket", "あい」うえ、お", 60, {"あ", "い」", "う", "え、", "お"}},
        BreakCase{"NorASmallKana", "あいっう", 60, {"あ", "いっ", "う"}},
        // "「" would end the first line: it goes to the next one.
        BreakCase{"AnOpeningBracketNeverEndsALine", "あい「うえ」", 90, {"あい", "「う", "え」"}},
        BreakCase{"AWordBeforeAFullStopGoesAlong", "ABC DEF。", 70, {"ABC", "DEF。"}}),
    [](const auto& test) { return std::string(test.param.name); });

std::string Words(const std::string& language) {
  // Climbs from this source file over tests/render and tests to the project's root, so the test
  // reads the shipped words and not a copy.
  const std::filesystem::path file =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
      "assets/Cfg/Language" / language / "界面文字配置表.json";
  // A file that can't be opened gives an empty string, which the JSON parser rejects, so a missing
  // table can't pass as one without words.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool StartsWithAny(const std::string& line, const std::vector<std::string>& marks) {
  for (const std::string& m : marks) {
    // A mark takes several bytes, so its whole byte sequence is compared. A line shorter than the
    // mark simply does not match.
    if (line.compare(0, m.size(), m) == 0) return true;
  }
  return false;
}

bool EndsWithAny(const std::string& line, const std::vector<std::string>& marks) {
  for (const std::string& m : marks) {
    // The length is checked first: for a line shorter than the mark, the unsigned subtraction
    // would wrap round and compare would throw.
    if (line.size() >= m.size() && line.compare(line.size() - m.size(), m.size(), m) == 0) {
      return true;
    }
  }
  return false;
}

// Every Chinese and Japanese word of the game, the notices' messages among them, set with the
// game's font at every width from a narrow label to a wide one.
TEST(LineBreakTest, NoticeAndEveryOtherTextFollowsTheRulesOfChineseAndJapanese) {
  std::string error;
  const std::unique_ptr<upmerge::render::Font> font = upmerge::render::Font::OpenDefault(error);
  ASSERT_TRUE(font) << error;
  const std::vector<std::string> neverFirst{"。", "、", "，", "．", "！",
                                            "？", "）", "」", "』", "〕"};
  const std::vector<std::string> neverLast{"（", "「", "『"};
  // Counts the pairs of text and width that gave more than one line. If nothing were ever broken,
  // the checks below would hold without testing anything.
  int broken = 0;
  for (const char* language : {"Chinese", "Japanese"}) {
    for (const auto& record : nlohmann::json::parse(Words(language))) {
      const std::string word = record.at("Word").get<std::string>();
      for (int width = 120; width <= 640; width += 20) {
        const Lines lines = BreakLines(word, width, [&](const std::string& s) {
          return font->Measure(s, {36, true});
        });
        broken += lines.size() > 1 ? 1 : 0;
        for (size_t i = 0; i < lines.size(); ++i) {
          // The first line may begin, and the last may end, with whatever the text itself has
          // there; the rules concern just the places where a break was made.
          EXPECT_FALSE(i > 0 && StartsWithAny(lines[i], neverFirst)) << word << " at " << width;
          EXPECT_FALSE(i + 1 < lines.size() && EndsWithAny(lines[i], neverLast))
              << word << " at " << width;
        }
      }
    }
  }
  EXPECT_GT(broken, 100);  // the widths do break the longer texts
}

}  // namespace
