/*
 * Checks how the word table of the current language is found, loaded, looked up and replaced.
 * Files are put into the test world's text store under the path of their language, and a manager
 * reads its file while it is being created, so a test has to set the file and the language before
 * CreateManager. After that, a change of language alters the paths built from then on, while the
 * words change at LoadConfigs. CfgMgr::Instance is static and follows the manager created last.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WordTables.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFuncLanguage.h"
#include "support/TestWorld.h"

namespace {

using config_tests::WordFile;
using config_tests::WordOf;
using config_tests::WordPath;

struct CfgMgrTest : ::testing::Test {
  testing_support::TestWorld tw;

  CfgMgr* CreateManager() { return tw->CreateObject("CfgMgr")->AddComponent<CfgMgr>(); }
  // Copies the table into an ordered map of plain text, so one comparison catches missing, changed
  // and surplus words alike.
  std::map<int32_t, std::string> Words(const CfgMgr& mgr) const {
    std::map<int32_t, std::string> out;
    for (const auto& [id, cfg] : mgr.uiWordCfgDic) out[id] = cfg.Word;
    return out;
  }
};

// No language is chosen here, so it has to come from the device's "ja-JP".
TEST_F(CfgMgrTest, LoadsTheCurrentLanguageWhenCreated) {
  tw.device.systemLanguage = "ja-JP";
  tw.text.files[WordPath(LocalLanguage::Japanese)] = WordFile({{1, "スタート"}, {6, "タップ"}});
  CfgMgr* mgr = CreateManager();
  EXPECT_EQ(CfgMgr::Instance, mgr);
  EXPECT_EQ(WordOf(*mgr, 6), "タップ");
  EXPECT_TRUE(tw.logLines.Contains("Cfg/Language/Japanese/界面文字配置表===txtPathAndName"));
  EXPECT_TRUE(tw.logLines.Contains("配置表加载完成"));
  EXPECT_TRUE(tw.logLines.Errors().empty());
}

TEST_F(CfgMgrTest, ReloadAfterALanguageChangeReplacesEveryWord) {
  // Word 2 exists in English only: if a reload merged into the old table instead of replacing it,
  // word 2 would still be there after the switch to Chinese.
  tw.text.files[WordPath(LocalLanguage::English)] = WordFile({{1, "Play"}, {2, "Only here"}});
  tw.text.files[WordPath(LocalLanguage::Chinese)] = WordFile({{1, "开始游戏"}});
  CfgMgr* mgr = CreateManager();
  ASSERT_EQ(WordOf(*mgr, 2), "Only here");

  CommonFunc::SetUseLanguage(*tw, LocalLanguage::Chinese);
  mgr->LoadConfigs();
  EXPECT_EQ(Words(*mgr), (std::map<int32_t, std::string>{{1, "开始游戏"}}));
}

TEST_F(CfgMgrTest, PathFollowsTheLanguageChosenAtEachCall) {
  CfgMgr* mgr = CreateManager();
  EXPECT_EQ(mgr->GetCfgPath(false, "Items"), "Cfg/Items");
  EXPECT_EQ(mgr->GetCfgPath(true, "Items"), "Cfg/Language/English/Items");
  CommonFunc::SetUseLanguage(*tw, LocalLanguage::Japanese);
  EXPECT_EQ(mgr->GetCfgPath(true, "Items"), "Cfg/Language/Japanese/Items");
}

TEST_F(CfgMgrTest, LookupOfAMissingIdOrAnotherTableGivesNothing) {
  tw.text.files[WordPath(LocalLanguage::English)] = WordFile({{15, "Claim "}});
  CfgMgr* mgr = CreateManager();
  EXPECT_NE(mgr->Get<UIWordCfg>(CfgType::UIWord, 15), nullptr);
  EXPECT_EQ(mgr->Get<UIWordCfg>(CfgType::UIWord, 16), nullptr);
  // ID 15 is present among the words, so a null here shows that the table type decides too, not
  // the ID alone.
  EXPECT_EQ(mgr->Get<UIWordCfg>(static_cast<CfgType>(1), 15), nullptr);
}

TEST_F(CfgMgrTest, InstanceIsClearedWithItsManagerOnly) {
  CfgMgr* first = CreateManager();
  CfgMgr* second = CreateManager();
  ASSERT_EQ(CfgMgr::Instance, second);
  // The first manager no longer owns Instance. If its destruction cleared the pointer without
  // comparing, the second, still alive, would be lost to its users.
  first->gameObject()->DestroyImmediate();
  EXPECT_EQ(CfgMgr::Instance, second);
  second->gameObject()->DestroyImmediate();
  EXPECT_EQ(CfgMgr::Instance, nullptr);
}

// One file and what a single load makes of it. An absent `file` differs from an empty string,
// which is a file that exists with no content; the two give different error counts.
struct FileCase {
  const char* name;
  std::optional<std::string> file;  // none: no such resource
  std::map<int32_t, std::string> words;
  int errors;
};

// Every good record loads, each bad one is skipped with one error line naming the file, and the
// tables still count as loaded. A manager built again in the same run (the next screen's) loads the
// same words and reports the same errors again.
TEST_F(CfgMgrTest, BadFilesAndRecordsAreSkippedWithAnErrorEach) {
  // Of the eleven records of every fault, three load and eight are reported. Of two records with
  // one ID the first is kept. In the last case "z" stands before "a" in the file, so a parser that
  // sorted the keys would keep "second" instead of "first".
  const std::vector<FileCase> cases{
      {"missing file", std::nullopt, {}, 2},
      {"empty file", "", {}, 1},
      {"not JSON", "[{\"ID\": \"1\", ", {}, 1},
      {"a JSON scalar", "42", {}, 1},
      {"records of every fault",
       R"([{"ID": "1", "Word": "one"},
           {"Word": "no ID"},
           {"ID": "2"},
           {"ID": 3, "Word": "ID is a number"},
           {"ID": "4", "Word": 4},
           {"ID": "x", "Word": "ID not a number"},
           {"ID": "99999999999", "Word": "ID out of range"},
           {"ID": "1", "Word": "repeated ID"},
           "not a record",
           {"ID": " 15", "Word": "blank then 15", "Note": "ignored"},
           {"ID": "-7", "Word": "negative"}])",
       {{1, "one"}, {15, "blank then 15"}, {-7, "negative"}},
       8},
      {"an object of records, in file order",
       R"({"z": {"ID": "2", "Word": "first"}, "a": {"ID": "2", "Word": "second"}})",
       {{2, "first"}},
       1},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A world for each case, since files and log lines would otherwise add up from one case to the
    // next.
    testing_support::TestWorld world;
    if (c.file) world.text.files[WordPath(LocalLanguage::English)] = *c.file;
    CfgMgr* mgr = world->CreateObject("CfgMgr")->AddComponent<CfgMgr>();
    EXPECT_EQ(Words(*mgr), c.words);
    EXPECT_EQ(static_cast<int>(world.logLines.Errors().size()), c.errors);
    for (const std::string& error : world.logLines.Errors()) {
      EXPECT_NE(error.find(WordPath(LocalLanguage::English)), std::string::npos) << error;
    }
    EXPECT_TRUE(world.logLines.Contains("配置表加载完成"));

    CfgMgr* again = world->CreateObject("CfgMgr")->AddComponent<CfgMgr>();
    EXPECT_EQ(Words(*again), c.words);
    // The log is not emptied between the two loads, so eight errors become sixteen. A manager that
    // reused the first result without reading again would leave the count at eight.
    EXPECT_EQ(static_cast<int>(world.logLines.Errors().size()), 2 * c.errors);
  }
}

// Guards against words kept between managers: the second sees the changed file, the first keeps
// what it loaded, and a file that no longer parses gives an empty table, not the last good words.
TEST_F(CfgMgrTest, AManagerBuiltAgainTakesTheFileAsItIsThen) {
  const std::string path = WordPath(LocalLanguage::English);
  tw.text.files[path] = WordFile({{1, "Play"}, {2, "Gone later"}});
  CfgMgr* first = CreateManager();
  tw.text.files[path] = WordFile({{1, "Start"}});
  CfgMgr* second = CreateManager();
  EXPECT_EQ(Words(*first), (std::map<int32_t, std::string>{{1, "Play"}, {2, "Gone later"}}));
  EXPECT_EQ(Words(*second), (std::map<int32_t, std::string>{{1, "Start"}}));
  tw.text.files[path] = "not JSON";
  EXPECT_EQ(Words(*CreateManager()), (std::map<int32_t, std::string>{}));
}

}  // namespace
