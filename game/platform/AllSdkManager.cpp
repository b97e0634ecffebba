#include "game/platform/AllSdkManager.h"

#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/platform/AnalyticsEvents.h"
#include "game/platform/Loom.h"
#include "game/profile/UserManager.h"

namespace {

// Rewarded adverts shown whose report has not come back yet. The count belongs to the run, not
// to a screen's bridge: an advert asked for on one screen may end on the next.
struct RewardReportsDue {
  int32_t count = 0;
};

constexpr int32_t kHighBlockVibration = 100;

}  // namespace

int32_t AllSdkManager::Construct(const char* suffix) {
  return world().services().bridge->Construct(packageName + suffix);
}

void AllSdkManager::CallAndroid(int32_t object, const std::string& method) {
  if (object) world().services().bridge->CallStatic(object, method, {});
}

void AllSdkManager::CallAndroidLogged(const char* line, int32_t object, const std::string& method) {
  world().log().Info(line);
  if (!isDebug) CallAndroid(object, method);
}

// The profile's milestones go out as analytics events, and a rise of the game's highest value
// shakes the phone.
void AllSdkManager::OnEnable() {
  if (UserManager* user =
          engine::Seek(UserManager::Ins, world(), "AllSdkManager.OnEnable: no UserManager")) {
    user->OnMilestoneEvent.Subscribe(this,
                                     [](const std::string& name) { SendAnalyticsEvent(name); });
    user->OnRiseGameHighestEvent.Subscribe(this, [this] { PhoneVibrator(kHighBlockVibration); });
  }
}

void AllSdkManager::OnDisable() {
  if (UserManager* user =
          engine::Seek(UserManager::Ins, world(), "AllSdkManager.OnDisable: no UserManager")) {
    user->OnMilestoneEvent.Unsubscribe(this);
    user->OnRiseGameHighestEvent.Unsubscribe(this);
  }
}

void AllSdkManager::Start() {
  // A host that runs without adverts (a development run) puts the bridge in debug mode.
  if (world().services().bridge->AdvertsDisabled()) isDebug = true;
  // The Android layer calls back through the main-thread queue, so it exists from now on.
  Loom::Initialize(world());
  hostActivityJO = Construct(AndroidLayer::kHostActivity);
  if (isDebug) return;
  interstitialADJO = Construct(AndroidLayer::kInterstitialAD);
  rewardADJO = Construct(AndroidLayer::kRewardAD);
  appOpenADJO = Construct(AndroidLayer::kAppOpenAD);
  bannerADJO = Construct(AndroidLayer::kNativeADBanner);
  nativeADJO = Construct(AndroidLayer::kNativeADRight);
  adjustJO = Construct(AndroidLayer::kAdjustAnalytics);
}

void AllSdkManager::ShowInterstitialAD() {
  CallAndroidLogged("==========ShowInterstitialAD=========", interstitialADJO, "ShowAD");
}

void AllSdkManager::CancleInterstitialAD() {
  if (!isDebug) CallAndroid(interstitialADJO, "DestroyAd");
}

void AllSdkManager::ShowRewardAD(std::function<void()> success, std::function<void()> fail) {
  if (isDebug) {
    CountEarnedReward();
    if (success) success();
    return;
  }
  rewardSuccessCallback = std::move(success);
  rewardFailCallback = std::move(fail);
  ++world().State<RewardReportsDue>().count;
  CallAndroid(rewardADJO, "ShowAD");
}

void AllSdkManager::ShowBannerAD() {
  CallAndroidLogged("======ShowBannerAD==========", bannerADJO, "ShowAD");
}

void AllSdkManager::DestroyBannerAD() {
  CallAndroidLogged("======DestroyBannerAD==========", bannerADJO, "DestroyAD");
}

void AllSdkManager::ShowNativeAD() {
  CallAndroidLogged("======ShowNativeAD=========", nativeADJO, "ShowAD");
}

void AllSdkManager::DestroyNativeAD() {
  CallAndroidLogged("======DestroyNativeAD==========", nativeADJO, "DestroyAD");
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
  if (isDebug || !adjustJO) return;
  world().services().bridge->CallStatic(adjustJO, "SendEventWithParameter",
                                        {eventName, keyValue, fooValue});
}

bool AllSdkManager::VibrationOn() {
  return engine::Need(UserManager::Ins).isShakeOn;
}

void AllSdkManager::PhoneVibrator(int32_t vibrator) {
  if (!VibrationOn() || !hostActivityJO) return;
  world().services().bridge->CallStatic(hostActivityJO, "DoVibrate", {vibrator});
}

void AllSdkManager::SendEvent2Sdk(const std::string& eventName, const std::string& firebaseName) {
  if (isDebug) return;
  SendAdjustEvent(eventName);
  SendFirebaseEvent(firebaseName);
}

void AllSdkManager::SendFirebaseEvent(const std::string& /*eventName*/) {}

void AllSdkManager::CountEarnedReward() {
  if (UserManager* user =
          engine::Seek(UserManager::Ins, world(), "CountEarnedReward: no UserManager")) {
    user->ChangeDailyQuestInfo(0);
    user->RefreshAddDiamond();
  }
}

// A report for an advert asked for on an earlier screen finds no callbacks here (they went with
// that screen) and still counts the watched advert.
void AllSdkManager::OnRewardCallbackFromJava(const std::string& adID) {
  int32_t& due = world().State<RewardReportsDue>().count;
  if (due == 0) {
    world().log().Error("OnRewardCallbackFromJava ignored: no rewarded advert awaits a report");
    return;
  }
  --due;
  // The callbacks are taken out before they run, so that a callback may ask for a new advert.
  auto success = std::move(rewardSuccessCallback);
  auto fail = std::move(rewardFailCallback);
  rewardSuccessCallback = nullptr;
  rewardFailCallback = nullptr;
  if (adID.empty()) {
    if (fail) fail();
    Loom::AddToQueueNoDelay(
        world(),
        [&world = world()](const std::any&) {
          if (AllSdkManager* sdk =
                  engine::Seek(AllSdkManager::Ins, world, "OnNoADEvent: no AllSdkManager")) {
            sdk->OnNoADEvent.Raise();
          }
        },
        std::any());
    return;
  }
  CountEarnedReward();
  if (success) success();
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
  AllSdkManager& sdk = engine::Need(AllSdkManager::Ins);
  const std::string token = AnalyticsToken(name);
  if (token.empty()) {
    sdk.world().log().Error("unknown analytics event: " + name);
    return;
  }
  sdk.SendEvent2Sdk(token, name);
}
