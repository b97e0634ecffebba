#include <numeric>
#include <random>

#include "GameScreenFixture.h"

namespace {

using screen_testing::GameScreenFixture;
using screen_testing::Layout;
using screen_testing::Names;

// Whole games through the screen as a player's fingers reach it.
struct PlayThroughTest : GameScreenFixture {
  float Sum() const {
    float sum = 0;
    for (const auto& road : Board()) sum = std::accumulate(road.begin(), road.end(), sum);
    return sum;
  }
  Layout Saved() const { return Utils::Get2DFloatList(tw.prefs, "blockInfoList"); }
  // The board as the store holds it: empty entries left out, an empty road as 0.
  Layout Closed() const {
    Layout out;
    for (const auto& road : Board()) {
      auto& values = out.emplace_back();
      for (float v : road) {
        if (v != 0) values.push_back(v);
      }
      if (values.empty()) values.push_back(0);
    }
    return out;
  }
  // Runs until no block has moved for longer than any step of a chain.
  void Settle() {
    int still = 0;
    for (int frames = 0; still < 45 && frames < 6000; ++frames) {
      tw.Advance(board_testing::kFrame);
      still = board->CanSendBlock() ? still + 1 : 0;
    }
  }
  // Closes whatever dialog is open the way a player would, except the game-over dialog.
  void DismissDialogs() {
    for (const char* button :
         {"startFromBox/Panel/OnExitBtn", "watchAdBox/Panel/OnExitBtn",
          "getDiamondBox/Panel/OnSureBtn", "ChangeBlockAreaBox/greatJob/OnGreatJobExitBtn",
          "ChangeBlockAreaBox/Excellent/OnExcellentExitBtn", "restartBox/Panel/OnNoBtn"}) {
      for (engine::GameObject* obj : tw.world->AllObjects()) {
        const std::string path = obj->Path();
        if (obj->ActiveInHierarchy() && path.size() >= std::string(button).size() &&
            path.compare(path.size() - std::string(button).size(), std::string::npos, button) ==
                0) {
          engine::ui::Tap(*tw, engine::ui::CentreOf(obj, *tw));
          break;
        }
      }
    }
  }
  void ExpectSettledGameSaved(const std::string& when) {
    EXPECT_EQ(user->curScore, Sum()) << when;
    EXPECT_EQ(Saved(), Closed()) << when;
    EXPECT_GE(user->diamondCnt, 0) << when;
  }
};

TEST_F(PlayThroughTest, AGameOfSendsEndsInGameOverWithTheScoreAlwaysTheSumOfTheBoard) {
  OpenScreen();
  int sends = 0;
  while (!screen->gameOverBox->ActiveSelf() && sends < 500) {
    DismissDialogs();
    TapRoad(sends % 5);
    ++sends;
    Settle();
    // At the end the saved game is cleared; until then it is the game on screen.
    if (!board->IsGameOver()) ExpectSettledGameSaved("after send " + std::to_string(sends));
  }
  EXPECT_EQ(Dialogs(), Names{"gameOverBox"});
  EXPECT_TRUE(board->IsGameOver());
}

TEST_F(PlayThroughTest, FastTapsEverywhereDuringChainsNeverLoseValueOrDiamonds) {
  std::mt19937 random(7);
  OpenScreen();
  for (int burst = 0; burst < 40; ++burst) {
    DismissDialogs();
    if (screen->gameOverBox->ActiveSelf()) {
      Tap("useItemHint/OnNoUseItemBtn");
      Tap("overHint/OnOverYesBtn");
    }
    for (int frame = 0; frame < 40; ++frame) {
      const int pick = static_cast<int>(random() % 20);
      const auto& road = board->Model().Road(pick % 5);
      if (pick < 12) {
        TapRoad(pick % 5);
      } else if (pick < 16) {
        if (!road.empty() && road.back() && At(pick % 5, static_cast<int>(road.size()) - 1)) {
          TapCell(pick % 5, static_cast<int>(road.size()) - 1);
        }
      } else if (pick < 18) {
        Tap("ItemBar/OnItemBtn" + std::to_string(pick - 15));
      }
      tw.Advance(board_testing::kFrame);
      EXPECT_GE(user->diamondCnt, 0);
    }
    if (board->curUsingItemId != 0) board->UseItemOver(board->curUsingItemId, false);
    Settle();
    if (!board->IsGameOver()) ExpectSettledGameSaved("after burst " + std::to_string(burst));
  }
}

// The saved board keeps every value, and when it comes back it settles as the chain would have.
TEST_F(PlayThroughTest, LeavingInTheMiddleOfAChainKeepsEveryValueOfTheBoard) {
  // Road 2 holds 8 and 4; a 4 sent into it merges twice into a 16.
  for (double leaveAt : {0.05, 0.2, 0.45, 0.55, 0.7, 0.85, 1.0, 1.1, 1.3}) {
    const std::string when = "left after " + std::to_string(leaveAt) + " s";
    tw.Reset();
    OpenScreen({{0}, {0}, {8, 4}}, 12);
    Send(2, 4);
    tw.Advance(leaveAt);
    tw->LoadScene("MainScene");
    tw.Advance(0.1);
    float savedSum = 0;
    for (const auto& road : Saved()) savedSum = std::accumulate(road.begin(), road.end(), savedSum);
    EXPECT_EQ(savedSum, 16) << when;
    tw.Reset();
    OpenScreen({}, 16);
    Settle();
    EXPECT_EQ(Closed(), (Layout{{0}, {0}, {16}, {0}, {0}})) << when;
    EXPECT_EQ(user->curScore, 16) << when;
    EXPECT_EQ(Saved(), Closed()) << when;
  }
}

}  // namespace
