#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/platform/AndroidLayerNames.h"

// The only door between the game and the app's Android layer: adverts, analytics, vibration.
// Requests go out as static calls on the Android layer's classes; its three calls back
// (OnRewardCallbackFromJava, OnAppOpenShow, OnAppOpenHide) arrive by name through the channel of
// JavaChannel.h, on the main thread, at the scene object named AndroidLayer::kBridgeObject.
class AllSdkManager : public engine::Component {
 public:
  // One per thread that runs a world (the balance simulator runs a world on each of several).
  static inline thread_local AllSdkManager* Ins = nullptr;

  bool isDebug = true;
  int32_t interstitialADJO = 0;
  int32_t rewardADJO = 0;
  int32_t hostActivityJO = 0;
  int32_t adjustJO = 0;
  int32_t appOpenADJO = 0;
  int32_t bannerADJO = 0;
  int32_t nativeADJO = 0;
  std::string packageName = AndroidLayer::kPackage;
  std::function<void()> rewardSuccessCallback;
  std::function<void()> rewardFailCallback;
  bool isInAppOpenAD = false;
  // No rewarded advert could be shown: raised at the frame after the report (the no-advert
  // notice shows).
  engine::Event<> OnNoADEvent;

  void ShowInterstitialAD();
  void CancleInterstitialAD();
  void ShowRewardAD(std::function<void()> success, std::function<void()> fail);
  void ShowBannerAD();
  void DestroyBannerAD();
  void ShowNativeAD();
  void DestroyNativeAD();
  void CancleLoadingAppOpenAD();
  void SendAdjustEvent(const std::string& eventName);
  void SendEventWithParameter(const std::string& eventName, const std::string& firebaseName,
                              const std::string& keyValue, const std::string& fooValue);
  void PhoneVibrator(int32_t vibrator);
  // eventName is the event's token, firebaseName its descriptive name.
  void SendEvent2Sdk(const std::string& eventName, const std::string& firebaseName);
  void SendFirebaseEvent(const std::string& eventName);

  // Calls from the Android layer. A reward report with no rewarded advert awaiting one (a second
  // report for the same advert, or a stray one) pays nothing and is logged. An advert asked for
  // on an earlier screen still counts when its report comes: quest 0 and a new reward amount,
  // and no callback, as they went with that screen.
  void OnRewardCallbackFromJava(const std::string& adID);
  void OnAppOpenShow();
  void OnAppOpenHide();

  bool OnMessage(const std::string& method, const std::string& arg) override;
  void OnApplicationPause(bool paused) override;

 protected:
  void Awake() override { Ins = this; }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }

 private:
  int32_t Construct(const char* suffix);
  void CallAndroid(int32_t object, const std::string& method);
  void CallAndroidLogged(const char* line, int32_t object, const std::string& method);
  void CountEarnedReward();
  static bool VibrationOn();
};

// Sends the analytics event of this descriptive name ("UseHammer", "Diamond500", ...) with its
// token, through AllSdkManager.Ins when there is one.
void SendAnalyticsEvent(const std::string& name);
