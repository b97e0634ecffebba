/*
 * Drives the ChangeBlockAreaBox dialog through its showing, its swinging pointer, its claim and
 * its two panels. A showing begins on greatJob with the pointer in motion; a paid claim or the
 * first exit button leads on to Excellent, whose own exit button hides the dialog. The pointer's
 * distance from the centre sets the multiplier in the claim caption, and a claim pays 44 diamonds
 * per step of it. The block values follow baseNumberPowCnt as it stands at the showing, so Open
 * sets it before calling Show.
 */
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "game/board/BlockItem.h"

namespace {

using rewards_testing::RewardsFixture;

struct ChangeBlockAreaBoxTest : RewardsFixture {
  engine::GameObject* root = nullptr;
  engine::GameObject* arrow = nullptr;

  void Open(int32_t basePower, bool debug = false) {
    // The debug flag counts only on the first boot: with a user already in place Boot is skipped
    // and the flag is ignored.
    if (!user) Boot(debug);
    user->baseNumberPowCnt = basePower;
    root = Show("ChangeBlockAreaBox");
    arrow = root->FindChild("arrow");
    Frame();
  }
  std::vector<float> Values(const std::string& panel) const {
    std::vector<float> out;
    for (int i = 0; i < 3; ++i) {
      out.push_back(
          BlockItem::Of(root->FindChild(panel)->FindChild("Block" + std::to_string(i)))->numberCnt);
    }
    return out;
  }
  // The pointer put at x for the next frame's reading; the swing moves it on afterwards.
  std::string RateAt(float x) {
    arrow->localPosition.x = x;
    Frame();
    return TextOf(root->FindChild("OnClaimBtn"), "Caption")->text;
  }
  int SoundsOf(int index) const {
    int n = 0;
    for (const auto& played : tw.audio.played) n += played.clip == "sfx/" + std::to_string(index);
    return n;
  }
};

TEST_F(ChangeBlockAreaBoxTest, PanelsShowTheNewRangeOfDealtValues) {
  Open(2);
  EXPECT_TRUE(Shown(root, "greatJob"));
  EXPECT_FALSE(Shown(root, "Excellent"));
  // With power p, greatJob holds 2^(p+5), 2^(p+4), 2^(p+6) and Excellent 2^p, 2^(p-1), 2^(p+1).
  // For p = 2 that is 128, 64, 256 and 4, 2, 8.
  EXPECT_EQ(Values("greatJob"), (std::vector<float>{128, 64, 256}));
  EXPECT_EQ(Values("Excellent"), (std::vector<float>{4, 2, 8}));
  EXPECT_TRUE(root->FindChild("Excellent")->FindChild("Block1")->ActiveSelf());
  EXPECT_EQ(SoundsOf(7), 1);

  root->SetActive(false);
  // With p = 1 the second Excellent piece would be 2^0 = 1, so it is hidden instead of dealt and
  // still holds the 2 of the showing before.
  user->baseNumberPowCnt = 1;
  root->SetActive(true);
  EXPECT_EQ(Values("greatJob"), (std::vector<float>{64, 32, 128}));
  EXPECT_EQ(Values("Excellent"), (std::vector<float>{2, 2, 4})) << "piece 1 keeps its old value";
  EXPECT_FALSE(root->FindChild("Excellent")->FindChild("Block1")->ActiveSelf())
      << "no value below 2";
  EXPECT_EQ(SoundsOf(7), 2) << "every showing";
}

TEST_F(ChangeBlockAreaBoxTest, MultiplierFollowsThePointerUpTo299) {
  Open(2);
  struct Case {
    float x;
    std::string text;
  };
  // Both sides of the centre count alike: -120 reads x4 here, just as 100 pays four steps in the
  // claim test. The cases share one open dialog and run in order, so -60 brings x5 back after the
  // x1 at 299, and x5 then stands at 300 and -365.
  for (const Case& c : {Case{-50, "Claim x5"}, Case{130, "Claim x3"}, Case{-120, "Claim x4"},
                        Case{240, "Claim x2"}, Case{299, "Claim x1"}, Case{-60, "Claim x5"},
                        Case{300, "Claim x5"}, Case{-365, "Claim x5"}}) {
    EXPECT_EQ(RateAt(c.x), c.text) << c.x;
  }
}

// Frames of 1/64 s land exactly on the ends of the swings.
TEST_F(ChangeBlockAreaBoxTest, PointerSwingsBetweenTheEndsWithEasedMoves) {
  Boot();
  root = Show("ChangeBlockAreaBox");
  arrow = root->FindChild("arrow");
  struct Case {
    double until;  // seconds since the showing
    float x;
  };
  double elapsed = 0;
  // The first leg runs from 0 to 365 in one second, the later ones from end to end in one second
  // each. The easing is cubic at both ends: a quarter of the way in time gives 4 * 0.25^3 = 0.0625
  // of the distance, and half the time gives half of it.
  for (const Case& c : {Case{0.25, 365 * 0.0625f}, Case{0.5, 182.5f}, Case{1, 365}, Case{1.5, 0},
                        Case{2, -365}, Case{3, 365}}) {
    tw.Advance(c.until - elapsed, 64);
    elapsed = c.until;
    EXPECT_NEAR(arrow->localPosition.x, c.x, 0.01f) << c.until;
  }
}

TEST_F(ChangeBlockAreaBoxTest, ClaimStopsThePointerAndPaysOnceTheAdvertIsWatched) {
  Open(2);
  RateAt(-50);
  // The frame inside RateAt lets the swing carry the pointer on, so it is put back right before
  // the tap; only then can the stop be checked at exactly -50.
  arrow->localPosition.x = -50;
  ASSERT_TRUE(Tap(root, "OnClaimBtn"));
  tw.Advance(0.5);
  EXPECT_EQ(arrow->localPosition.x, -50) << "the pointer stays where it stopped";
  EXPECT_EQ(user->diamondCnt, 350);

  Reply(false);
  Frame();
  EXPECT_EQ(user->diamondCnt, 350);
  EXPECT_TRUE(Shown(root, "greatJob")) << "a failed advert leaves the first panel";

  // The failed advert has not used up the claim, so the same button works again. At x5 it pays 5 *
  // 44 = 220.
  ASSERT_TRUE(Tap(root, "OnClaimBtn"));
  Reply(true);
  EXPECT_EQ(user->diamondCnt, 350 + 220);
  EXPECT_FALSE(Shown(root, "greatJob"));
  EXPECT_TRUE(Shown(root, "Excellent"));
}

TEST_F(ChangeBlockAreaBoxTest, ClaimPaysFortyFourPerStep) {
  struct Case {
    float x;
    int32_t paid;
  };
  for (const Case& c :
       {Case{0, 220}, Case{100, 176}, Case{150, 132}, Case{200, 88}, Case{260, 44}}) {
    // A claim leaves the first panel, so each case starts afresh. Debug mode pays within the tap,
    // which is why no Reply follows, and the payment is measured from a balance read after the
    // restart.
    Restart(true);
    Open(2, true);
    const int32_t before = user->diamondCnt;
    RateAt(c.x);
    arrow->localPosition.x = c.x;
    ASSERT_TRUE(Tap(root, "OnClaimBtn"));
    EXPECT_EQ(user->diamondCnt - before, c.paid) << c.x;
  }
}

TEST_F(ChangeBlockAreaBoxTest, ExitButtonsLeadThroughTheSecondPanel) {
  Open(2);
  ASSERT_TRUE(Tap(root, "OnGreatJobExitBtn"));
  EXPECT_TRUE(Shown(root, "Excellent"));
  EXPECT_EQ(user->diamondCnt, 350);
  ASSERT_TRUE(Tap(root, "OnExcellentExitBtn"));
  EXPECT_FALSE(root->ActiveSelf());

  root->SetActive(true);
  EXPECT_TRUE(Shown(root, "greatJob")) << "each showing starts on the first panel";
  // The root is inactive from here on, so the panels' own flags are read to see which one hiding
  // has left selected.
  root->SetActive(false);
  EXPECT_TRUE(root->FindChild("Excellent")->ActiveSelf()) << "hidden, it keeps the second one";
  EXPECT_FALSE(root->FindChild("greatJob")->ActiveSelf());
}

// Leaving through the exit buttons leaves the swing running; showing the dialog again runs one
// swing, not two.
TEST_F(ChangeBlockAreaBoxTest, ShowingAgainRunsOneSwing) {
  Open(2);
  // The count taken during the first showing is the yardstick: a swing left over from it and
  // running beside the new one would make the second count larger.
  const int running = tw->tweens().ActiveCount();
  root->SetActive(false);
  root->SetActive(true);
  Frame();
  EXPECT_EQ(tw->tweens().ActiveCount(), running);
}

// Hiding shows the second panel, also when the screen goes away with the dialog open.
TEST_F(ChangeBlockAreaBoxTest, LeavingTheScreenWithTheDialogOpen) {
  Open(2);
  // The next scene holds nothing but a Canvas, so loading it tears the dialog down while it is
  // open. The half second afterwards gives any step still pending the chance to touch objects that
  // are gone.
  tw->RegisterScene("Next", [](engine::World& w) { w.CreateObject("Canvas"); });
  tw->LoadScene("Next");
  tw.Advance(0.5);
  EXPECT_EQ(tw->Find("ChangeBlockAreaBox"), nullptr);
}

}  // namespace
