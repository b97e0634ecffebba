#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widgets.h"
#include "game/config/CfgMgr.h"
#include "game/config/LocalLanguage.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/DataSaveManager.h"
#include "game/profile/UserManager.h"
#include "scenes/dialogs/ChangeBlockAreaDialog.h"
#include "scenes/dialogs/DailyQuestDialog.h"
#include "scenes/dialogs/DailyRewardDialog.h"
#include "scenes/dialogs/GetDiamondDialog.h"
#include "scenes/dialogs/WatchAdDialog.h"
#include "support/TestWorld.h"
#include "support/ZoneGuard.h"

namespace rewards_testing {

// A screen with the managers and every reward dialog as the screens build them (hidden), the
// advert reward button, and a wall clock in a zone nine hours east of UTC. The bridge runs in
// release mode unless a test asks for debug mode: a rewarded advert then waits for Reply.
struct RewardsFixture : ::testing::Test {
  testing_support::ZoneGuard zone{"JST-9"};
  testing_support::TestWorld tw;
  UserManager* user = nullptr;
  AllSdkManager* sdk = nullptr;
  engine::GameObject* canvas = nullptr;

  static double Local(int month, int day, int hour, int minute, double second) {
    return testing_support::ZoneGuard::Local(2026, month, day, hour, minute, second);
  }

  void Boot(bool debug = false) {
    for (LocalLanguage lan :
         {LocalLanguage::English, LocalLanguage::Chinese, LocalLanguage::Japanese}) {
      tw.text
          .files[std::string("Cfg/Language/") + LanguageName(lan) + "/" + CfgMgr::UIWordCfgName] =
          R"([{"ID": "15", "Word": "Claim "}])";
    }
    tw->RegisterScene("Rewards", [this, debug](engine::World& w) { Build(w, debug); });
    tw->LoadScene("Rewards");
    tw.Advance(0.2);  // the profile's load and its daily refresh 0.1 s later
  }
  // The same backends in a new world, as after a restart of the app.
  void Restart(bool debug = false) {
    tw.Reset();
    Boot(debug);
  }

  engine::GameObject* Dialog(const std::string& name) const {
    for (engine::GameObject* root : canvas->Children()) {
      if (root->Name() == name) return root;
    }
    return nullptr;
  }
  engine::GameObject* Show(const std::string& name) {
    engine::GameObject* root = Dialog(name);
    root->SetActive(true);
    return root;
  }
  void Frame() { tw->Tick(1.0f / 60); }

  // A finger on the named object under `root`, through the hit test: true when that object's
  // button took the tap (a hidden or covered one does not).
  bool Tap(engine::GameObject* root, const std::string& name) {
    engine::GameObject* target = root->FindChild(name);
    EXPECT_NE(target, nullptr) << name;
    if (!target || !target->ActiveInHierarchy()) return false;
    return engine::ui::Tap(*tw, engine::ui::CentreOf(target, *tw)) == target;
  }
  engine::Text* TextOf(engine::GameObject* root, const std::string& name) const {
    engine::GameObject* obj = root->FindChild(name);
    return obj ? obj->GetComponent<engine::Text>() : nullptr;
  }
  bool Shown(engine::GameObject* root, const std::string& name) const {
    engine::GameObject* obj = root->FindChild(name);
    return obj && obj->ActiveInHierarchy();
  }

  // The Android layer's report of the rewarded advert that the bridge asked for.
  void Reply(bool earned) {
    ASSERT_FALSE(tw.bridge.calls.empty());
    ASSERT_EQ(tw.bridge.calls.back().method, "ShowAD") << "no advert was asked for";
    tw.bridge.calls.clear();
    sdk->OnRewardCallbackFromJava(earned ? "reward" : "");
  }
  int32_t AdvertRequests() const {
    int32_t n = 0;
    for (const auto& call : tw.bridge.calls) n += call.method == "ShowAD";
    return n;
  }

 private:
  void Build(engine::World& w, bool debug) {
    canvas = w.CreateObject("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    engine::GameObject* managers = w.CreateObject("Managers", canvas);
    managers->AddComponent<DataSaveManager>();
    user = managers->AddComponent<UserManager>();
    managers->AddComponent<CfgMgr>();
    managers->AddComponent<engine::AudioSource>();
    auto* audio = managers->AddComponent<BaseAudioMgr>();
    for (int i = 0; i < 8; ++i) audio->audioClips.push_back("sfx/" + std::to_string(i));
    sdk = w.CreateObject("AllSdkManager", canvas)->AddComponent<AllSdkManager>();
    sdk->isDebug = debug;
    scenes::BuildADItem(w, canvas, {0, -600, 0});
    scenes::BuildChangeBlockAreaBox(w, canvas);
    scenes::BuildDailyRewardBox(w, canvas);
    scenes::BuildDailyQuestBox(w, canvas);
    scenes::BuildWatchAdBox(w, canvas);
    scenes::BuildGetDiamondBox(w, canvas);
  }
};

}  // namespace rewards_testing
