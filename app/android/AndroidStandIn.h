#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/android/AdvertCard.h"
#include "app/android/AnalyticsFile.h"
#include "app/android/CallbackThread.h"
#include "app/android/SimulatedAdverts.h"
#include "engine/Services.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace upmerge::app {

// The Android layer on the desktop. It has the game's classes and their static methods (see
// AndroidCallTable), logs every call as one line, keeps the analytics events in the data folder,
// shows simulated adverts where a phone shows real ones, and makes its calls back into the game
// from a thread of its own, through the game's channel (PostJavaCall), as a phone does.
//
// The frontend runs it: Connect once the world exists, and Frame after every frame of the world.
// In the window and the page an advert with a card (see AdvertCards) shows it as widgets in the
// world (see AdvertCard), so the frontend draws it and taps reach its close button like any
// other; the frontend shakes the picture while ShakeSecondsLeft() is above zero. The native
// advert shows as a card in the place that the screen leaves for it (NativeAdvertCard), headless
// and where every advert shows its card.
class AndroidStandIn : public engine::AndroidBridge {
 public:
  struct Settings {
    AdvertCards cards = AdvertCards::None;  // which adverts wait on a card for the player
    bool noAds = false;  // no adverts at all: the game's bridge works in debug mode
    // Whether the adverts need the network, as a phone's do (the headless driver simulates
    // them); the window's and the page's need none.
    bool needsNetwork = true;
    std::optional<std::string> dataDir = std::nullopt;
  };

  AndroidStandIn(engine::Log& log, const engine::DeviceServices& device, const Settings& settings);

  void Connect(engine::World& world) { world_ = &world; }

  int32_t Construct(const std::string& className) override;
  void CallStatic(int32_t object, const std::string& method,
                  const std::vector<engine::BridgeArg>& args) override;
  bool AdvertsDisabled() const override { return noAds_; }
  bool NeedsNetwork() const override { return needsNetwork_; }

  // Headless: whether the next rewarded adverts earn their reward.
  void SetRewardEarned(bool earned) { adverts_.SetRewardEarned(earned); }
  void Frame(float dt);
  AdvertState Advert() const { return adverts_.State(); }
  void CloseAdvert() { Send(adverts_.Close()); }
  float ShakeSecondsLeft() const { return shakeLeft_; }

 private:
  void Perform(const std::string& className, const std::string& method,
               const std::vector<engine::BridgeArg>& args);
  void SendAnalytics(const std::vector<engine::BridgeArg>& args);
  void Send(const std::vector<JavaCall>& calls);

  engine::Log& log_;
  const engine::DeviceServices& device_;
  bool noAds_;
  bool needsNetwork_;
  bool showsCards_;
  bool showsNative_;
  SimulatedAdverts adverts_;
  AdvertCard card_;
  NativeAdvertCard native_;
  bool nativeShown_ = false;  // between the native advert's ShowAD and its DestroyAD
  AnalyticsFile analytics_;
  std::vector<std::string> objects_;  // class name of each constructed object, handle - 1
  engine::World* world_ = nullptr;
  float shakeLeft_ = 0;
  CallbackThread thread_;  // last: stopped before the rest goes
};

}  // namespace upmerge::app
