#include <gtest/gtest.h>

#include <string>

#include "app/DriverHarness.h"
#include "app/android/AdvertCard.h"
#include "app/common/GameHost.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

using upmerge::app::AdvertCard;

// What the window and the page run differs from the headless driver's only where a phone's
// adverts would get in the way: the menu's interstitial shows no card (unless --ads asks for
// every card) and no network notice covers the game offline; the headless driver simulates both.
// Every host can tell that the latest progress was lost.
TEST(FrontendHost, WindowAndPageNeedNoNetworkAndShowNoInterstitialCard) {
  struct Case {
    const char* name;
    bool headless;
    bool allAds;
    bool card;
    bool networkNotice;
  };
  for (const Case& c :
       {Case{"window", false, false, false, false}, Case{"window --ads", false, true, true, false},
        Case{"headless", true, false, false, true}}) {
    SCOPED_TRACE(c.name);
    upmerge::app::Options options = driver_test::TestOptions();
    options.headless = c.headless;
    options.allAds = c.allAds;
    options.scene = "MainScene";
    upmerge::app::GameHost host(options);
    int interstitials = 0;
    host.log().AddSink([&](engine::LogLevel, const std::string& line) {
      interstitials += line.find("InterstitialAD.ShowAD()") != std::string::npos;
    });
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    host.device().reachability = engine::NetworkReachability::NotReachable;
    for (int i = 0; i < 1010; ++i) host.Tick(0.1f);  // past the menu's first advert, at 100 s
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(AdvertCard::Shown(host.world()), c.card);
    EXPECT_EQ(host.world().Find("NetworkTipsRoot") != nullptr, c.networkNotice);
    EXPECT_NE(host.world().Find("StoreLostPanel"), nullptr) << "the lost-progress notice";
    host.Stop();
  }
}

}  // namespace
