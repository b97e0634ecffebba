#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "WordTables.h"
#include "engine/GameObject.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/config/UIWordItem.h"
#include "game/config/WordIds.h"
#include "game/profile/Comfort.h"
#include "scenes/Scenes.h"
#include "scenes/UiKit.h"
#include "support/TestWorld.h"

namespace {

using config_tests::WordPath;

// The shipped game data, found from this file's place in the source tree.
std::string ReadAsset(const std::string& resourcePath) {
  const std::filesystem::path assets =
      std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "assets";
  std::ifstream in(assets / (resourcePath + ".json"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The IDs that the real loader takes from one language's shipped file, with no error line.
std::set<int32_t> LoadedIds(LocalLanguage lan) {
  testing_support::TestWorld tw;
  tw.text.files[WordPath(lan)] = ReadAsset(WordPath(lan));
  CommonFunc::SetUseLanguage(*tw, lan);
  const CfgMgr* mgr = tw->CreateObject("CfgMgr")->AddComponent<CfgMgr>();
  EXPECT_TRUE(tw.logLines.Errors().empty()) << LanguageName(lan) << ": " << tw.logLines.Errors()[0];
  std::set<int32_t> ids;
  for (const auto& [id, cfg] : mgr->uiWordCfgDic) {
    ids.insert(id);
    EXPECT_FALSE(cfg.Word.empty()) << LanguageName(lan) << " word " << id;
    // Labels show words as stored, so a backslash-n would show as two characters.
    EXPECT_EQ(cfg.Word.find("\\n"), std::string::npos) << LanguageName(lan) << " word " << id;
  }
  return ids;
}

TEST(WordFiles, EveryLanguageHoldsEveryWordTheScreensUse) {
  const std::set<int32_t> used(std::begin(WordIds::All), std::end(WordIds::All));
  EXPECT_EQ(used.size(), std::size(WordIds::All)) << "an ID is listed twice";
  EXPECT_TRUE(used.count(6) && used.count(7) && used.count(15));

  const std::set<int32_t> english = LoadedIds(LocalLanguage::English);
  for (int32_t id : used) EXPECT_TRUE(english.count(id)) << "English lacks word " << id;
  EXPECT_EQ(LoadedIds(LocalLanguage::Chinese), english);
  EXPECT_EQ(LoadedIds(LocalLanguage::Japanese), english);
}

// The word IDs of every label of a screen, shown or hidden.
void CollectLabels(const engine::GameObject* obj, std::set<int32_t>& ids) {
  if (const auto* label = obj->GetComponent<UIWordItem>()) ids.insert(label->wordId);
  for (const engine::GameObject* child : obj->Children()) CollectLabels(child, ids);
}

// Opens every dialog, so that each shows the words its opening steps choose.
void OpenDialogs(engine::GameObject* obj) {
  if (obj->GetComponent<scenes::ui::DialogRoot>()) obj->SetActive(true);
  for (engine::GameObject* child : obj->Children()) OpenDialogs(child);
}

// Every word of the files appears somewhere: as a label of a screen or its dialogs (with the
// comfort settings at either value, whose rows name the value set), or as one of the words that
// code writes (the item hints, the claim rate's prefix, the first game's tips and the units of
// the time played). A word no screen shows fails here.
TEST(WordFiles, EveryWordIsShownSomewhere) {
  std::set<int32_t> shown{WordIds::HammerHint, WordIds::ChangeHint, WordIds::ClaimRate,
                          WordIds::TipSend,    WordIds::TipMerge,   WordIds::Hours,
                          WordIds::Minutes};
  for (const int32_t comfort : {0, 1}) {
    testing_support::TestWorld tw;
    tw.text.files[WordPath(LocalLanguage::English)] = ReadAsset(WordPath(LocalLanguage::English));
    for (const char* key : {Comfort::kThemeKey, Comfort::kBlockPaletteKey,
                            Comfort::kReduceMotionKey, Comfort::kBestRoadHintKey}) {
      Comfort::Set(*tw, key, comfort);
    }
    scenes::RegisterAllScenes(*tw);
    for (const std::string& scene : tw->SceneNames()) {
      tw->LoadScene(scene);
      tw->Tick(0);
      tw.Advance(0.5);
      for (engine::GameObject* root : tw->Roots()) OpenDialogs(root);
      tw.Advance(0.1);
      for (const engine::GameObject* root : tw->Roots()) CollectLabels(root, shown);
    }
  }
  for (const int32_t id : LoadedIds(LocalLanguage::English)) {
    EXPECT_TRUE(shown.count(id)) << "no screen shows word " << id;
  }
}

}  // namespace
