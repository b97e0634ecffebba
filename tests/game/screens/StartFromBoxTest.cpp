/*
 * Checks the dialog that lets a player start from a higher block for diamonds, in a small scene
 * holding just a canvas, the managers and the dialog. Boot seeds the preferences, loads that scene
 * and then listens for diamond changes; a test shows the dialog through its root, selects an entry
 * and plays. Results are read from the profile, the preferences and the entries' own visuals,
 * which must agree with one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/screens/StartBlockItem.h"
#include "game/screens/StartFromBox.h"
#include "scenes/Managers.h"
#include "scenes/dialogs/StartFromDialog.h"
#include "support/TestWorld.h"

namespace {

// The chooser as the screen data builds it (prices 0, 150, 300, 500), over the real managers and
// the board's,
// with the diamonds given; the profile's diamond changes are recorded.
struct StartFromBoxTest : ::testing::Test {
  testing_support::TestWorld tw;
  engine::GameObject* root = nullptr;
  StartFromBox* box = nullptr;
  std::vector<int32_t> diamondChanges;

  // The preferences go in before the scene loads, so that the profile starts from them. The
  // current block, 8, is none of the values on offer, so a purchase always shows as a change.
  void Boot(int32_t diamonds) {
    tw.prefs.SetInt("diamondCnt", diamonds);
    tw.prefs.SetFloat("curBlockNumber", 8);
    tw.prefs.SetFloat("nextBlockNumber", 16);
    tw->RegisterScene("Chooser", [this](engine::World& w) {
      engine::GameObject* canvas = w.CreateObject("Canvas");
      scenes::BuildManagers(w, canvas)->AddComponent<GameManager>();
      root = scenes::BuildStartFromBox(w, canvas);
      box = root->GetComponent<StartFromBox>();
    });
    tw->LoadScene("Chooser");
    tw->Tick(0);
    // The manager exists once the scene is loaded, so changes are recorded from here on.
    UserManager::Ins->OnChangeDiamondEvent.Subscribe(
        nullptr, [this](int32_t v) { diamondChanges.push_back(v); });
  }
  StartBlockItem& Item(int i) const {
    return *box->blockItemList.at(static_cast<size_t>(i))->GetComponent<StartBlockItem>();
  }
  // One flag per entry, true where its cover is shown, in the order of the prices.
  std::vector<bool> Dimmed() const {
    std::vector<bool> out;
    for (int i = 0; i < 4; ++i) out.push_back(Item(i).shader->ActiveSelf());
    return out;
  }
  // Index of the selected entry, or -1 if there is none. On the way it checks that each entry's
  // light and frame agree with its flag and that no second entry is selected.
  int Selected() const {
    int selected = -1;
    for (int i = 0; i < 4; ++i) {
      const StartBlockItem& item = Item(i);
      EXPECT_EQ(item.lightObj->ActiveSelf(), item.isSelected);
      EXPECT_EQ(item.box->ActiveSelf(), item.isSelected);
      if (item.isSelected) {
        EXPECT_EQ(selected, -1) << "two entries selected";
        selected = i;
      }
    }
    return selected;
  }
};

TEST_F(StartFromBoxTest, ShowingFillsTheEntriesAndSelectsTheFirstWhateverWasSelected) {
  Boot(350);
  root->SetActive(true);
  const char* texts[] = {"2", "1024", "2048", "4096"};
  // The face number is the power of two less one: 2 is 2^1 and gets block/0, 1024 is 2^10 and gets
  // block/9.
  const char* faces[] = {"block/0", "block/9", "block/10", "block/11"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Item(i).numberText->text, texts[i]);
    EXPECT_EQ(Item(i).block->GetComponent<engine::Image>()->sprite, faces[i]);
  }
  EXPECT_EQ(Selected(), 0);
  box->OnBlockBtn(3);
  EXPECT_EQ(Selected(), 3) << "an entry beyond the diamonds can still be selected";
  box->OnExitBtn();
  EXPECT_FALSE(root->ActiveSelf());
  root->SetActive(true);
  EXPECT_EQ(Selected(), 0);
  box->OnPlayBtn();
  EXPECT_EQ(UserManager::Ins->curBlockNumber, 2) << "play buys what is selected";
}

TEST_F(StartFromBoxTest, PlayPaysTheSelectedPriceOrChangesNothing) {
  struct Case {
    const char* what;
    int32_t diamonds;
    int entry;
    int32_t diamondsAfter;
    float curAfter;
    // The amounts announced, in order. The free entry still announces a change of 0, whereas a
    // refused purchase announces nothing.
    std::vector<int32_t> changes;
  };
  const Case cases[] = {
      {"free entry", 0, 0, 0, 2, {0}},
      {"enough for 1024", 350, 1, 200, 1024, {-150}},
      {"exactly the price", 300, 2, 0, 2048, {-300}},
      {"too few", 499, 3, 499, 8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from empty preferences and a new world. The old world goes first, before
    // the preferences under it are replaced; root and box are stale from here until Boot sets them
    // again.
    tw.world.reset();
    tw.prefs = engine::MemoryPrefs();
    tw.Reset();
    diamondChanges.clear();
    Boot(c.diamonds);
    root->SetActive(true);
    box->OnBlockBtn(c.entry);
    box->OnPlayBtn();
    EXPECT_EQ(UserManager::Ins->diamondCnt, c.diamondsAfter);
    EXPECT_EQ(tw.prefs.GetInt("diamondCnt", -1), c.diamondsAfter);
    EXPECT_EQ(UserManager::Ins->curBlockNumber, c.curAfter);
    EXPECT_EQ(tw.prefs.GetFloat("curBlockNumber", 0), c.curAfter) << "stored with the purchase";
    EXPECT_EQ(UserManager::Ins->nextBlockNumber, 16) << "the next value stays";
    EXPECT_EQ(diamondChanges, c.changes) << "no gain is announced";
    EXPECT_FALSE(root->ActiveSelf());
  }
}

TEST_F(StartFromBoxTest, DimCoversFollowTheDiamondsAtOnce) {
  Boot(200);
  root->SetActive(true);
  // 200 diamonds cover the prices 0 and 150 but not 300 and 500.
  EXPECT_EQ(Dimmed(), (std::vector<bool>{false, false, true, true}));
  UserManager::Ins->ChangeDiamond(100);
  EXPECT_EQ(Dimmed(), (std::vector<bool>{false, false, false, true})) << "300 costs 300";
  UserManager::Ins->ChangeDiamond(-300);
  EXPECT_EQ(Dimmed(), (std::vector<bool>{false, true, true, true}));
  root->SetActive(false);
  // From 0 to 500, which pays for every entry, yet the covers keep their old state until the
  // dialog is shown again.
  UserManager::Ins->ChangeDiamond(500);
  EXPECT_EQ(Dimmed(), (std::vector<bool>{false, true, true, true})) << "hidden entries wait";
  root->SetActive(true);
  EXPECT_EQ(Dimmed(), (std::vector<bool>{false, false, false, false}));
}

}  // namespace
