/*
 * Checks that a label shows the word for its ID and changes it after the tables have been
 * reloaded. LoadConfigs fills the table at once, OnFinishLoadCfgsEvent on the UserManager follows
 * about 0.1 s later, and only then do the labels take the new words. The tests therefore step the
 * clock to just before and just after that moment, 0.09 s and 0.11 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "WordTables.h"
#include "engine/ui/Widgets.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/config/UIWordItem.h"
#include "game/profile/DataSaveManager.h"
#include "game/profile/UserManager.h"
#include "support/TestWorld.h"

namespace {

using config_tests::WordFile;
using config_tests::WordPath;

// A screen with the managers and one label per word ID given; Boot runs its first frame.
struct UIWordItemTest : ::testing::Test {
  testing_support::TestWorld tw;

  void Boot(std::vector<int32_t> wordIds) {
    tw->RegisterScene("Words", [wordIds](engine::World& w) {
      engine::GameObject* managers = w.CreateObject("Managers");
      managers->AddComponent<DataSaveManager>();
      managers->AddComponent<UserManager>();
      w.CreateObject("CfgMgr")->AddComponent<CfgMgr>();
      for (int32_t id : wordIds) {
        engine::GameObject* label = w.CreateObject("Label" + std::to_string(id));
        // A text that no table holds, so a label showing the empty string has been written to and
        // not merely left alone.
        label->AddComponent<engine::Text>()->text = "from the screen";
        // wordId is set after AddComponent returns, so the item can first use it on the frame that
        // Boot ticks.
        label->AddComponent<UIWordItem>()->wordId = id;
      }
    });
    tw->LoadScene("Words");
    tw->Tick(0);
  }
  // Uses the result of Find directly, so the label must be one given to Boot and still alive.
  std::string Shown(int32_t id) const {
    return tw.world->Find("Label" + std::to_string(id))->GetComponent<engine::Text>()->text;
  }
  void ChooseLanguage(LocalLanguage lan) {
    UserManager::Ins->languageID = lan;
    CommonFunc::SetUseLanguage(*tw, lan);
    // Comes last, because it reads the file of the language stored just before.
    CfgMgr::Instance->LoadConfigs();
  }
};

TEST_F(UIWordItemTest, ShowsTheStoredWordAndFollowsTheReloadNotice) {
  tw.text.files[WordPath(LocalLanguage::English)] = WordFile({{1, "Play"}, {2, "Two\\nlines"}});
  tw.text.files[WordPath(LocalLanguage::Japanese)] =
      WordFile({{1, "スタート"}, {2, "二行\\nです"}});
  Boot({1, 2});
  EXPECT_EQ(Shown(1), "Play");
  // The label shows backslash and n as two characters; it does not convert them as
  // CommonFunc::UIWord does.
  EXPECT_EQ(Shown(2), "Two\\nlines");

  ChooseLanguage(LocalLanguage::Japanese);
  tw.Advance(0.09);
  EXPECT_EQ(Shown(1), "Play") << "labels wait for the notice";
  tw.Advance(0.02);
  EXPECT_EQ(Shown(1), "スタート");
  EXPECT_EQ(Shown(2), "二行\\nです");
}

TEST_F(UIWordItemTest, AMissingWordShowsNothingUntilAReloadBringsIt) {
  tw.text.files[WordPath(LocalLanguage::English)] = WordFile({{1, "Play"}});
  tw.text.files[WordPath(LocalLanguage::Chinese)] = WordFile({{1, "开始游戏"}, {9, "设置"}});
  Boot({9});
  EXPECT_EQ(Shown(9), "");

  ChooseLanguage(LocalLanguage::Chinese);
  tw.Advance(0.2);
  EXPECT_EQ(Shown(9), "设置");
}

TEST_F(UIWordItemTest, ADestroyedLabelNoLongerFollowsTheNotice) {
  Boot({1, 2});
  const int before = UserManager::Ins->OnFinishLoadCfgsEvent.SubscriberCount();
  tw->Find("Label1")->DestroyImmediate();
  EXPECT_EQ(UserManager::Ins->OnFinishLoadCfgsEvent.SubscriberCount(), before - 1);
}

TEST_F(UIWordItemTest, TheNoticeComesOnceAfterOneTenthOfASecondAndDiesWithItsManager) {
  Boot({});
  int notices = 0;
  UserManager::Ins->OnFinishLoadCfgsEvent.Subscribe(nullptr, [&notices] { ++notices; });
  tw.Advance(0.09);
  EXPECT_EQ(notices, 0);
  tw.Advance(0.02);
  EXPECT_EQ(notices, 1);
  tw.Advance(1);
  EXPECT_EQ(notices, 1);

  // Starts a new wait of 0.1 s, so that a notice is pending when the manager is destroyed.
  CfgMgr::Instance->LoadConfigs();
  CfgMgr::Instance->gameObject()->Destroy();
  tw.Advance(0.2);
  EXPECT_EQ(notices, 1) << "a destroyed manager's notice is dropped";
}

}  // namespace
