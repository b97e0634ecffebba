/*
 * Checks two notices, one for a lost network and one for adverts that fail to show. The network
 * panel is driven by setting the device's reachability and running frames, and is judged by its
 * root object and its log lines. The advert panel needs no frames, only calls to Show and the
 * close button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/screens/NetworkTipsPanel.h"
#include "game/screens/NoADSTipsPanel.h"
#include "support/TestWorld.h"

namespace {

using engine::NetworkReachability;

struct NetworkTipsPanelTest : ::testing::Test {
  testing_support::TestWorld tw;
  NetworkTipsPanel* panel = nullptr;
  engine::GameObject* root = nullptr;

  void SetUp() override {
    engine::GameObject* obj = tw->CreateObject("NetworkTipsPanel");
    panel = obj->AddComponent<NetworkTipsPanel>();
    root = tw->CreateObject("root", obj);
    // The notice is a child of the panel's object, so the panel can go on counting while the
    // notice is hidden.
    root->SetActive(false);
    panel->root = root;
  }
  void Run(NetworkReachability state, double seconds) {
    tw.device.reachability = state;
    // The count moves in steps of 0.5 s, so one connected frame is the shortest return that a test
    // can make.
    tw.Advance(seconds, 2);  // frames of 0.5 s
  }
};

TEST_F(NetworkTipsPanelTest, ShowsAfterMoreThanTenUnbrokenSecondsAndStays) {
  Run(NetworkReachability::NotReachable, 9);
  Run(NetworkReachability::ViaCarrier, 0.5);
  Run(NetworkReachability::NotReachable, 9);
  EXPECT_FALSE(root->ActiveSelf()) << "a short return resets the count";
  Run(NetworkReachability::ViaLocalNetwork, 0.5);
  Run(NetworkReachability::NotReachable, 10);
  EXPECT_FALSE(root->ActiveSelf()) << "ten seconds are not more than ten";
  // One more frame makes 10.5 s, the first total above the limit.
  Run(NetworkReachability::NotReachable, 0.5);
  EXPECT_TRUE(root->ActiveSelf());
  // Emptied so that the later check sees only what is logged after the notice has appeared.
  tw.logLines.TakeLines();
  Run(NetworkReachability::ViaLocalNetwork, 1);
  Run(NetworkReachability::NotReachable, 1);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(tw.logLines.Lines().empty()) << "the watch has ended";
  panel->OnClickCloseBtn();
  EXPECT_EQ(tw.device.quitRequests, 1);
}

TEST_F(NetworkTipsPanelTest, LogsWhenTheNetworkGoesAndHowLongItWasAway) {
  tw.device.reachability = NetworkReachability::NotReachable;
  tw->Tick(0.5f);
  tw->Tick(1.0f / 60);
  EXPECT_EQ(tw.logLines.TakeLines(), std::vector<std::string>{"当前网络不可用"});
  tw.device.reachability = NetworkReachability::ViaCarrier;
  tw->Tick(0.5f);
  tw->Tick(0.5f);
  // The time away is 0.5 + 1/60 = 0.5166667 s, and the second connected frame logs nothing more.
  EXPECT_EQ(tw.logLines.TakeLines(), std::vector<std::string>{"0.5166667====noNetWorkTime==="});
  tw.device.reachability = NetworkReachability::NotReachable;
  tw->Tick(0.5f);
  tw->Tick(9.6f);
  // The logged total is 0.5 + 9.6 = 10.1 s, so this last frame is not part of it.
  tw->Tick(0.5f);
  EXPECT_EQ(tw.logLines.TakeLines(),
            (std::vector<std::string>{"当前网络不可用", "10.1====noNetWorkTime==="}))
      << "the notice ends the watch";
}

TEST(NoADSTipsPanelTest, TwoFailuresLeaveOneNoticeThatOneTapCloses) {
  testing_support::TestWorld tw;
  engine::GameObject* obj = tw->CreateObject("NoADSTipsPanel");
  auto* panel = obj->AddComponent<NoADSTipsPanel>();
  engine::GameObject* root = tw->CreateObject("root", obj);
  root->SetActive(false);
  panel->root = root;
  // Holds without a frame having run: adding the component is enough to set Ins.
  EXPECT_EQ(NoADSTipsPanel::Ins, panel);
  NoADSTipsPanel::Ins->Show();
  NoADSTipsPanel::Ins->Show();
  EXPECT_TRUE(root->ActiveSelf());
  // Show keeps no count, so one close undoes both calls.
  panel->OnClickCloseBtn();
  EXPECT_FALSE(root->ActiveSelf());
  obj->DestroyImmediate();
  EXPECT_EQ(NoADSTipsPanel::Ins, nullptr);
}

}  // namespace
