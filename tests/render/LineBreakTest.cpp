#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/render/Font.h"
#include "app/render/LineBreak.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/config/UIWordItem.h"
#include "scenes/Scenes.h"
#include "scenes/UiKit.h"
#include "support/TestWorld.h"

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
        BreakCase{"AWordBeforeAFullStopGoesAlong", "ABC DEF。", 70, {"ABC", "DEF。"}},
        // Japanese breaks between phrases: after a particle or an ending, where kanji and
        // katakana meet, after punctuation; never inside a word nor its kana endings.
        BreakCase{"JapaneseAtPhrases",
                  "視聴できる広告がありません。",
                  300,
                  {"視聴できる", "広告がありません。"}},
        BreakCase{"JapaneseAfterParticles",
                  "新しいゲームを始めますか？",
                  270,
                  {"新しいゲームを", "始めますか？"}},
        BreakCase{"JapaneseAfterKara",
                  "しばらくしてからお試しください。",
                  300,
                  {"しばらくしてから", "お試しください。"}},
        BreakCase{"JapaneseWhereScriptsMeet", "最高ブロック", 120, {"最高", "ブロック"}},
        BreakCase{"AJapanesePhraseWiderThanALine",
                  "ありがとうございます",
                  150,
                  {"ありがとう", "ございます"}},
        // One or two characters left over take more along when the lines can be evened out.
        BreakCase{"NoShortLastLineInChinese",
                  "暂无可用广告请稍后再试。",
                  330,
                  {"暂无可用广告请稍后", "再试。"}}),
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

// Calls `visit` on every object of the world, shown or hidden.
void ForEachObject(engine::World& world, const std::function<void(engine::GameObject*)>& visit) {
  std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* obj) {
    visit(obj);
    for (engine::GameObject* child : obj->Children()) walk(child);
  };
  for (engine::GameObject* root : world.Roots()) walk(root);
}

// A caption written from the left ends 8 units or more short of the button in its row.
void ExpectClearOfItsRow(const engine::GameObject& caption, int textWidth) {
  const float end =
      caption.localPosition.x - caption.sizeDelta.x / 2 + static_cast<float>(textWidth);
  for (const engine::GameObject* other : caption.Parent()->Children()) {
    if (!other->GetComponent<engine::Button>() ||
        other->localPosition.y != caption.localPosition.y ||
        other->localPosition.x < caption.localPosition.x) {
      continue;
    }
    EXPECT_GE(other->localPosition.x - other->sizeDelta.x / 2 - end, 8) << caption.Path();
  }
}

int Characters(const std::string& line) {
  int count = 0;
  for (const char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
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

// Every word label of every screen and dialog in `lan`, the dialogs open, each with the lines
// the game's font sets it in at its own width and size.
using LabelVisit = std::function<void(const engine::GameObject&, const engine::Text&,
                                      const upmerge::render::TextStyle&, const Lines&)>;
void ForEachLabelOfTheScreens(LocalLanguage lan, upmerge::render::Font& font,
                              const LabelVisit& visit) {
  testing_support::TestWorld tw;
  tw.text.files[std::string("Cfg/Language/") + LanguageName(lan) + "/" + CfgMgr::UIWordCfgName] =
      Words(LanguageName(lan));
  CommonFunc::SetUseLanguage(*tw, lan);
  scenes::RegisterAllScenes(*tw);
  for (const std::string& scene : tw->SceneNames()) {
    tw->LoadScene(scene);
    tw.Advance(0.5);
    ForEachObject(*tw, [](engine::GameObject* obj) {
      if (obj->GetComponent<scenes::ui::DialogRoot>()) obj->SetActive(true);
    });
    tw.Advance(0.2);
    ForEachObject(*tw, [&](engine::GameObject* obj) {
      const engine::Text* text = obj->GetComponent<engine::Text>();
      if (!text || !obj->GetComponent<UIWordItem>() || text->text.empty()) return;
      const upmerge::render::TextStyle style{static_cast<int>(text->fontSize), text->bold};
      visit(*obj, *text, style,
            BreakLines(text->text, static_cast<int>(obj->sizeDelta.x),
                       [&](const std::string& s) { return font.Measure(s, style); }));
    });
  }
}

// Every label in Chinese and Japanese: a text that takes more than one line leaves no line of
// one or two characters at its end, and a caption beside a button keeps 8 units clear of it.
TEST(LineBreakTest, NoLabelOfTheScreensEndsOnAShortLine) {
  std::string error;
  const std::unique_ptr<upmerge::render::Font> font = upmerge::render::Font::OpenDefault(error);
  ASSERT_TRUE(font) << error;
  int broken = 0;
  const LabelVisit checkEnds = [&](const engine::GameObject& obj, const engine::Text& text,
                                   const upmerge::render::TextStyle& style, const Lines& lines) {
    broken += lines.size() > 1 ? 1 : 0;
    EXPECT_FALSE(lines.size() > 1 && Characters(lines.back()) <= 2)
        << text.text << " in " << obj.Path() << " ends on " << lines.back();
    if (text.alignment == engine::TextAlign::Left) {
      ExpectClearOfItsRow(obj, font->Measure(lines.front(), style));
    }
  };
  for (const LocalLanguage lan : {LocalLanguage::Chinese, LocalLanguage::Japanese}) {
    ForEachLabelOfTheScreens(lan, *font, checkEnds);
  }
  EXPECT_GT(broken, 4);  // the notices and the dialogs' questions take two lines or more
}

// A button's caption stays on one line in every language.
TEST(LineBreakTest, EveryButtonCaptionTakesOneLine) {
  std::string error;
  const std::unique_ptr<upmerge::render::Font> font = upmerge::render::Font::OpenDefault(error);
  ASSERT_TRUE(font) << error;
  const LabelVisit expectOneLine = [&](const engine::GameObject& obj, const engine::Text& text,
                                       const upmerge::render::TextStyle& style,
                                       const Lines& lines) {
    if (!obj.Parent() || !obj.Parent()->GetComponent<engine::Button>()) return;
    EXPECT_EQ(lines.size(), 1u) << text.text << " in " << obj.Path() << ": "
                                << font->Measure(text.text, style) << " wide in "
                                << obj.sizeDelta.x;
  };
  for (const LocalLanguage lan :
       {LocalLanguage::English, LocalLanguage::Chinese, LocalLanguage::Japanese}) {
    ForEachLabelOfTheScreens(lan, *font, expectOneLine);
  }
}

}  // namespace
