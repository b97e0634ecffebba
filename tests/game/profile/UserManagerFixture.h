#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/AllSdkManager.h"
#include "game/profile/DataSaveManager.h"
#include "game/profile/UserManager.h"
#include "support/TestWorld.h"

namespace profile_testing {

// A screen holding only the store, the bridge and the profile; Boot runs the profile's first
// frame, so its load has happened when it returns.
struct UserManagerFixture : ::testing::Test {
  testing_support::TestWorld tw;
  UserManager* user = nullptr;

  void Boot() {
    tw->RegisterScene("Profile", [this](engine::World& w) {
      engine::GameObject* managers = w.CreateObject("Managers");
      managers->AddComponent<DataSaveManager>();
      managers->AddComponent<AllSdkManager>()->isDebug = false;
      user = managers->AddComponent<UserManager>();
    });
    tw->LoadScene("Profile");
    tw->Tick(0);
  }

  // The first argument of every analytics call the bridge received.
  std::vector<std::string> SentEvents() const {
    std::vector<std::string> sent;
    for (const auto& call : tw.bridge.calls) {
      if (call.method == "SendEvent") sent.push_back(std::get<std::string>(call.args.at(0)));
    }
    return sent;
  }
  // What the bridge receives for the analytics event of this descriptive name.
  std::string Sent(const std::string& name) {
    const size_t before = tw.bridge.calls.size();
    SendAnalyticsEvent(name);
    const std::string token = std::get<std::string>(tw.bridge.calls.at(before).args.at(0));
    tw.bridge.calls.resize(before);
    return token;
  }
  int VibrationCount() const {
    int n = 0;
    for (const auto& call : tw.bridge.calls) n += call.method == "DoVibrate";
    return n;
  }
};

}  // namespace profile_testing
