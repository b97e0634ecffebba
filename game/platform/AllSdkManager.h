#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"

// The only door between the game and the app's Android layer: adverts, analytics, vibration.
class AllSdkManager : public engine::Component {
 public:
  static AllSdkManager* Ins;

  bool isDebug = true;
  int32_t interstitialADJO = 0;
  int32_t rewardADJO = 0;
  int32_t hostActivityJO = 0;
  int32_t adjustJO = 0;
  int32_t appOpenADJO = 0;
  int32_t bannerADJO = 0;
  int32_t nativeADJO = 0;
  std::string packageName = "com.upmerge.game";
  std::function<void()> rewardSuccessCallback;
  std::function<void()> rewardFailCallback;
  bool isInAppOpenAD = false;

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

  // Calls from the Android layer.
  void OnRewardCallbackFromJava(const std::string& adID);
  void OnAppOpenShow();
  void OnAppOpenHide();

  bool OnMessage(const std::string& method, const std::string& arg) override;
  void OnApplicationPause(bool paused) override;

 protected:
  void Awake() override { Ins = this; }
  void Start() override;
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }

 private:
  void CallAndroid(int32_t object, const std::string& method);
};

// Sends the analytics event of this descriptive name ("UseHammer", "Diamond500", ...) with its
// token, through AllSdkManager.Ins when there is one.
void SendAnalyticsEvent(const std::string& name);
