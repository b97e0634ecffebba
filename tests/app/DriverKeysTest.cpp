/*
 * Drives the game by keys through headless scripts and reads the result from the JSON that each
 * dump line prints. The constants are script prefixes that open one screen or dialog each, most of
 * them built on an earlier one; a test appends its keys and dumps, runs the whole through
 * RunScript and compares the focus, the open dialogs, the scene or the board. Each script starts
 * its own run, so no state passes from one case to the next. The waits let a screen or dialog
 * settle before the next line acts on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DriverHarness.h"

namespace {

using driver_test::RunScript;
using nlohmann::json;
using Names = std::vector<std::string>;

// The scripts that open each screen and dialog, from the menu.
const std::string kMenu = "load MainScene\nwait 0.5\n";
// The constants below are joined from earlier ones when the program starts, in the order they
// stand here, so a script has to come after those it uses.
const std::string kSettings = kMenu + "tap OnSettingBtn\nwait 0.5\n";
const std::string kWatchAd = kMenu + "tap OnAddDiamond\nwait 0.5\n";
const std::string kChooser = "load GameScene\nwait 1\n";
const std::string kGame = kChooser + "tap startFromBox/Panel/OnExitBtn\nwait 0.5\n";
// A single 2048 lies on road 0 and one tap on that road is enough to bring up the bonus panel. The
// saved score keeps the start-from chooser from opening, which would otherwise cover the road.
const std::string kTierRisen =
    "pref board 2048 - - - -\npref set float curScore 2048\npref set float curBlockNumber 2048\n"
    "load GameScene\nwait 0.5\ntap Road0\nwait 1.2\n";
// Escape on the bonus leads to the second panel of the same box, not back to the game.
const std::string kTierRisenLastPanel = kTierRisen + "key Escape\nwait 0.5\n";
const std::string kRecords = kMenu + "tap OnRecordsBtn\nwait 0.5\n";
const std::string kResetQuestion = kRecords + "tap OnResetBtn\nwait 0.5\n";
// All five roads are full with seven blocks, and 4 and 2 alternate along and across them, so no
// two neighbours are equal. The score is the sum of the blocks: three roads of 22 and two of 20
// make 106. As a score is saved, kChooser only loads the scene here and no chooser opens.
const std::string kDeadBoard =
    "pref board 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2,4\n"
    "pref set float curScore 106\npref set float curBlockNumber 8\n" +
    kChooser;

// Every dump of a run, in order.
std::vector<json> Dumps(const driver_test::Run& run) {
  // Each output line must be JSON, or parse throws. A script that stops early just gives fewer
  // dumps, so callers check the count before they index.
  std::vector<json> dumps;
  for (const std::string& line : run.OutLines()) dumps.push_back(json::parse(line));
  return dumps;
}

std::string LastName(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path comes back.
  return path.substr(path.rfind('/') + 1);
}

// Tab goes round the buttons of the topmost dialog, or of the screen when none is open, in
// reading order, and only those: the buttons beneath a dialog are out of its reach.
TEST(DriverKeys, TabGoesRoundTheButtonsOfWhatIsOnTop) {
  struct Case {
    const char* name;
    std::string script;
    const char* within;  // every focused path lies under this object
    Names order;
  };
  // Only the last part of each path is compared, so the item buttons all read as Face, and undo
  // shows as one Face more.
  const std::vector<Case> cases = {
      {"menu",
       kMenu,
       "SafeArea",
       {"OnAddDiamond", "OnPlayBtn", "OnDailySignUpBtn", "OnTaskBtn", "OnRecordsBtn",
        "OnSettingBtn"}},
      {"settings",
       kSettings,
       "settingBox",
       {"OnEffectBtn", "OnVibratorBtn", "OnShowLanguageBoxBtn", "OnThemeBtn", "OnBlockPaletteBtn",
        "OnMotionBtn", "OnBestRoadBtn", "OnExitBtn"}},
      {"language list",
       kSettings + "tap OnShowLanguageBoxBtn\nwait 0.5\n",
       "languageBox",
       {"OnLanguageBtn0", "OnLanguageBtn1", "OnLanguageBtn2"}},
      {"daily reward",
       kMenu + "tap OnDailySignUpBtn\nwait 0.5\n",
       "dailyRewardBox",
       {"OnExitBtn", "OnClaimBtn", "On2ClaimBtn"}},
      {"daily quests", kMenu + "tap OnTaskBtn\nwait 0.5\n", "dailyQuestBox", {"OnExitBtn"}},
      {"advert reward", kWatchAd, "watchAdBox", {"OnExitBtn", "WatchAdBtn"}},
      {"diamonds received",
       kWatchAd + "tap WatchAdBtn\nwait 0.5\n",
       "getDiamondBox",
       {"OnSureBtn"}},
      {"no advert",
       "reward fail\n" + kWatchAd + "tap WatchAdBtn\nwait 0.5\n",
       "NoADSTipsRoot",
       {"OnClickCloseBtn"}},
      {"quit question", kMenu + "key Escape\n", "quitBox", {"OnQuitYesBtn", "OnQuitNoBtn"}},
      {"records", kRecords, "recordsBox", {"OnExitBtn", "OnResetBtn", "OnShowTipsBtn"}},
      {"reset question", kResetQuestion, "resetRecordsBox", {"OnResetYesBtn", "OnResetNoBtn"}},
      {"start-from chooser",
       kChooser,
       "startFromBox",
       {"OnExitBtn", "OnBlockBtn0", "OnBlockBtn1", "OnBlockBtn2", "OnBlockBtn3", "OnADBtn",
        "OnPlayBtn"}},
      {"game screen",
       kGame,
       "SafeArea",
       {"OnExitBtn", "OnAddDiamond", "OnNewGameBtn", "Road0", "Road1", "Road2", "Road3", "Road4",
        "Face", "Face"}},
      {"game screen after a send: undo joins the items",
       kGame + "key 3\nwait 1\n",
       "SafeArea",
       {"OnExitBtn", "OnAddDiamond", "OnNewGameBtn", "Road0", "Road1", "Road2", "Road3", "Road4",
        "Face", "Face", "Face"}},
      {"restart question",
       kGame + "tap OnNewGameBtn\nwait 0.5\n",
       "restartBox",
       {"OnSureBtn", "OnNoBtn"}},
      {"tier risen: the bonus", kTierRisen, "greatJob", {"OnClaimBtn", "OnGreatJobExitBtn"}},
      {"tier risen: the new smallest value",
       kTierRisenLastPanel,
       "Excellent",
       {"OnExcellentExitBtn"}},
      {"game over: the item offer", kDeadBoard, "useItemHint", {"Face", "Face", "OnNoUseItemBtn"}},
      {"game over: a new game?",
       kDeadBoard + "tap OnNoUseItemBtn\nwait 0.5\n",
       "overHint",
       {"OnOverYesBtn", "OnOverNoBtn"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string script = c.script + "dump\n";
    // One Tab more than there are buttons, to see the ring come round. With the dump before any
    // key that makes size + 2 dumps: for the one button of getDiamondBox, two Tabs and three
    // dumps.
    for (size_t i = 0; i <= c.order.size(); ++i) script += "key Tab\ndump\n";
    const std::vector<json> dumps = Dumps(RunScript(script));
    ASSERT_EQ(dumps.size(), c.order.size() + 2);
    EXPECT_TRUE(dumps[0]["focus"].is_null()) << "the ring shows before any key";
    Names order;
    for (size_t i = 1; i <= c.order.size(); ++i) {
      const std::string path = dumps[i]["focus"].get<std::string>();
      // The slashes on both sides make the name match a whole part of the path, not a piece of a
      // longer name.
      EXPECT_NE(path.find(std::string("/") + c.within + "/"), std::string::npos) << path;
      order.push_back(LastName(path));
    }
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(dumps.back()["focus"], dumps[1]["focus"]) << "Tab goes round";
  }
}

// Escape closes the topmost dialog as its close or "no" button does, then leaves the game
// screen; on the bare menu it asks whether to quit, and again (or No) stays.
TEST(DriverKeys, EscapeGoesBack) {
  struct Case {
    const char* name;
    std::string script;
    std::string scene;
    Names dialogs;
  };
  // The dialogs listed are those still open after Escape, so a dialog opened from another leaves
  // that one: the language list goes back to settingBox. On the menu Escape works both ways,
  // opening quitBox when it is closed and closing it when it is open.
  const std::vector<Case> cases = {
      {"settings", kSettings, "MainScene", {}},
      {"language list",
       kSettings + "tap OnShowLanguageBoxBtn\nwait 0.5\n",
       "MainScene",
       {"settingBox"}},
      {"advert reward", kWatchAd, "MainScene", {}},
      {"no advert",
       "reward fail\n" + kWatchAd + "tap WatchAdBtn\nwait 0.5\n",
       "MainScene",
       {"watchAdBox"}},
      {"bare menu", kMenu, "MainScene", {"quitBox"}},
      {"quit question", kMenu + "key Escape\n", "MainScene", {}},
      {"records", kRecords, "MainScene", {}},
      {"reset question", kResetQuestion, "MainScene", {"recordsBox"}},
      {"start-from chooser", kChooser, "GameScene", {}},
      {"restart question", kGame + "tap OnNewGameBtn\nwait 0.5\n", "GameScene", {}},
      {"tier risen: the bonus", kTierRisen, "GameScene", {"ChangeBlockAreaBox"}},
      {"tier risen: the new smallest value", kTierRisenLastPanel, "GameScene", {}},
      {"game over: the item offer", kDeadBoard, "GameScene", {"gameOverBox"}},
      {"game screen", kGame, "MainScene", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const driver_test::Run run = RunScript(c.script + "key Escape\nwait 0.5\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json state = run.LastJson();
    EXPECT_EQ(state["scene"], c.scene);
    EXPECT_EQ(state["dialogs"].get<Names>(), c.dialogs);
  }
}

// Without a pointer: the ring goes to Play and Return presses it, the chooser's Play starts the
// game, the road keys send, the arrows move the ring and a tap with the pointer hides it.
TEST(DriverKeys, AKeyboardAloneStartsAGameAndSends) {
  // No scene is loaded by the script, so the run begins at the default LoadingScene and the first
  // wait lasts until the menu is there. The second Tab reaches OnPlayBtn, the menu's second
  // button. In the chooser the ring stands on OnExitBtn, the first, and Shift+Tab goes backwards
  // round to OnPlayBtn, the last.
  const std::vector<json> dumps =
      Dumps(RunScript("wait 4\nkey Tab\nkey Tab\nkey Return\nwait 1\ndump\n"
                      "key Shift+Tab\nkey Return\nwait 0.5\nkey 3\nwait 1\ndump\n"
                      "key Up\ndump\nkey Right\ndump\nkey h\ndump\nkey h\ntap Road0\ndump\n"));
  ASSERT_EQ(dumps.size(), 6u);
  EXPECT_EQ(dumps[0]["dialogs"], json::array({"startFromBox"}));
  EXPECT_EQ(LastName(dumps[0]["focus"]), "OnExitBtn") << "the ring moves into the chooser";
  EXPECT_EQ(dumps[1]["dialogs"], json::array());
  // The road keys count from 1 and the board from 0, so key 3 fills road 2.
  EXPECT_EQ(dumps[1]["board"][2].size(), 1u);
  // A null focus would make get throw, so this asks for a ring that is still shown and has left
  // the closed chooser.
  EXPECT_EQ(dumps[1]["focus"].get<std::string>().find("startFromBox"), std::string::npos);
  EXPECT_EQ(LastName(dumps[2]["focus"]), "OnExitBtn") << "nothing above the top bar";
  EXPECT_EQ(LastName(dumps[3]["focus"]), "OnAddDiamond");
  EXPECT_EQ(dumps[4]["usingItem"], 1) << "h takes the hammer";
  EXPECT_TRUE(dumps[5]["focus"].is_null());
}

// The quit question's Yes ends the run as the window closes: no later line runs.
TEST(DriverKeys, YesToTheQuitQuestionEndsTheRun) {
  // The first Tab lands on OnQuitYesBtn, which comes before No in the ring. The dump is there to
  // prove the end: had it run, the output would not be empty.
  const driver_test::Run run = RunScript(kMenu + "key Escape\nkey Tab\nkey Return\ndump\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

// A road in the ring is a button like any other: Return sends up it.
TEST(DriverKeys, ReturnOnARoadSendsUpIt) {
  // Six Tabs pass OnExitBtn, OnAddDiamond, OnNewGameBtn, Road0 and Road1 and stop on Road2. A
  // button added before the roads shifts this count.
  const json state = RunScript(kGame +
                               "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n"
                               "key Tab\nkey Return\nwait 1\ndump\n")
                         .LastJson();
  EXPECT_EQ(LastName(state["focus"]), "Road2");
  EXPECT_EQ(state["board"][2].size(), 1u);
}

TEST(DriverKeys, AnUnknownKeyIsAnError) {
  const driver_test::Run run = RunScript("key F1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "line 1: unknown key: F1\n");
}

}  // namespace
