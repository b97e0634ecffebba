#include "game/platform/AllSdkManager.h"

#include "engine/Log.h"
#include "engine/World.h"

AllSdkManager* AllSdkManager::Ins = nullptr;

void AllSdkManager::CallAndroid(int32_t object, const std::string& method) {
  if (object) world().services().bridge->CallStatic(object, method, {});
}

void AllSdkManager::Start() {
  engine::AndroidBridge& bridge = *world().services().bridge;
  hostActivityJO = bridge.Construct(packageName + ".UnityPlayerActivity");
  if (isDebug) return;
  interstitialADJO = bridge.Construct(packageName + ".InterstitialAD");
  rewardADJO = bridge.Construct(packageName + ".RewardAD");
  appOpenADJO = bridge.Construct(packageName + ".AppOpenAD");
  bannerADJO = bridge.Construct(packageName + ".NativeADBanner");
  nativeADJO = bridge.Construct(packageName + ".NativeADRight");
  adjustJO = bridge.Construct(packageName + ".AdjustAnalytics");
}

void AllSdkManager::ShowInterstitialAD() {
  world().log().Info("==========ShowInterstitialAD=========");
  if (!Ins->isDebug) CallAndroid(interstitialADJO, "ShowAD");
}

void AllSdkManager::CancleInterstitialAD() {
  if (!isDebug) CallAndroid(interstitialADJO, "DestroyAd");
}

void AllSdkManager::ShowRewardAD(std::function<void()> success, std::function<void()> fail) {
  if (isDebug) {
    if (success) success();
    return;
  }
  rewardSuccessCallback = std::move(success);
  rewardFailCallback = std::move(fail);
  CallAndroid(rewardADJO, "ShowAD");
}

void AllSdkManager::ShowBannerAD() {
  world().log().Info("======ShowBannerAD==========");
  if (!isDebug) CallAndroid(bannerADJO, "ShowAD");
}

void AllSdkManager::DestroyBannerAD() {
  world().log().Info("======DestroyBannerAD==========");
  if (!isDebug) CallAndroid(bannerADJO, "DestroyAD");
}

void AllSdkManager::ShowNativeAD() {
  world().log().Info("======ShowNativeAD=========");
  if (!isDebug) CallAndroid(nativeADJO, "ShowAD");
}

void AllSdkManager::DestroyNativeAD() {
  world().log().Info("======DestroyNativeAD==========");
  if (!isDebug) CallAndroid(nativeADJO, "DestroyAD");
}

void AllSdkManager::CancleLoadingAppOpenAD() {
  if (!isDebug) CallAndroid(appOpenADJO, "NotShowAppOpenAD");
}

void AllSdkManager::SendAdjustEvent(const std::string& eventName) {
  if (isDebug || !adjustJO) return;
  world().services().bridge->CallStatic(adjustJO, "SendEvent", {eventName});
}

void AllSdkManager::SendEventWithParameter(const std::string& eventName,
                                           const std::string& /*firebaseName*/,
                                           const std::string& keyValue,
                                           const std::string& fooValue) {
  if (Ins->isDebug || !adjustJO) return;
  world().services().bridge->CallStatic(adjustJO, "SendEventWithParameter",
                                        {eventName, keyValue, fooValue});
}

void AllSdkManager::PhoneVibrator(int32_t vibrator) {
  if (hostActivityJO)
    world().services().bridge->CallStatic(hostActivityJO, "DoVibrate", {vibrator});
}

void AllSdkManager::SendEvent2Sdk(const std::string& eventName, const std::string& firebaseName) {
  if (isDebug) return;
  SendAdjustEvent(eventName);
  SendFirebaseEvent(firebaseName);
}

void AllSdkManager::SendFirebaseEvent(const std::string& /*eventName*/) {}

void AllSdkManager::OnRewardCallbackFromJava(const std::string& adID) {
  auto success = std::move(rewardSuccessCallback);
  auto fail = std::move(rewardFailCallback);
  rewardSuccessCallback = nullptr;
  rewardFailCallback = nullptr;
  if (adID.empty()) {
    if (fail) fail();
  } else if (success) {
    success();
  }
}

void AllSdkManager::OnAppOpenShow() {
  isInAppOpenAD = true;
}

void AllSdkManager::OnAppOpenHide() {
  isInAppOpenAD = false;
}

bool AllSdkManager::OnMessage(const std::string& method, const std::string& arg) {
  if (method == "OnRewardCallbackFromJava") {
    OnRewardCallbackFromJava(arg);
  } else if (method == "OnAppOpenShow") {
    OnAppOpenShow();
  } else if (method == "OnAppOpenHide") {
    OnAppOpenHide();
  } else {
    return false;
  }
  return true;
}

void AllSdkManager::OnApplicationPause(bool paused) {
  if (paused) {
    world().log().Info("切到后台");
    return;
  }
  world().log().Info("切回前台");
  if (!isDebug && !isInAppOpenAD) CallAndroid(appOpenADJO, "showAdIfReady");
}

void SendAnalyticsEvent(const std::string& name) {
  if (AllSdkManager::Ins) AllSdkManager::Ins->SendEvent2Sdk(name, name);
}
