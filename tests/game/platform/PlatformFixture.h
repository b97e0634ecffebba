#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/AllSdkManager.h"
#include "game/profile/DataSaveManager.h"
#include "game/profile/UserManager.h"
#include "game/screens/NoADSTipsPanel.h"
#include "support/TestWorld.h"

namespace platform_testing {

// A screen with the bridge on its object "AllSdkManager", the profile and the no-advert notice
// (hidden). Boot runs the first frame, so every component has started when it returns.
struct PlatformFixture : ::testing::Test {
  testing_support::TestWorld tw;
  AllSdkManager* sdk = nullptr;
  UserManager* user = nullptr;
  engine::GameObject* noAdsRoot = nullptr;

  void Boot(bool debug, bool shakeOn = true) {
    tw.prefs.SetInt("isShakeOn", shakeOn ? 1 : 0);
    tw->RegisterScene("Platform", [this, debug](engine::World& w) {
      sdk = w.CreateObject("AllSdkManager")->AddComponent<AllSdkManager>();
      sdk->isDebug = debug;
      engine::GameObject* managers = w.CreateObject("Managers");
      managers->AddComponent<DataSaveManager>();
      user = managers->AddComponent<UserManager>();
      engine::GameObject* panel = w.CreateObject("NoADSTipsPanel");
      noAdsRoot = w.CreateObject("root", panel);
      noAdsRoot->SetActive(false);
      panel->AddComponent<NoADSTipsPanel>()->root = noAdsRoot;
    });
    tw->LoadScene("Platform");
    tw->Tick(0);
  }

  void Frame() { tw->Tick(1.0f / 60); }

  // A new world over empty backends, for the next case of a table.
  void Restart() {
    tw.world.reset();
    tw.prefs = engine::MemoryPrefs();
    tw.bridge = engine::RecordingBridge();
    tw.logLines.TakeLines();
    tw.Reset();
  }

  // "Class.Method" of every call into the Android layer since the last look, class without its
  // package.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> out;
    for (const auto& call : tw.bridge.calls) {
      out.push_back(call.className.substr(call.className.rfind('.') + 1) + "." + call.method);
    }
    tw.bridge.calls.clear();
    return out;
  }

  int32_t QuestZero() const { return user->dailyQuestCntList.at(0); }
};

}  // namespace platform_testing
