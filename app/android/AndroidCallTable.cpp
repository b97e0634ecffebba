#include "app/android/AndroidCallTable.h"

#include <cstring>

#include "game/platform/AndroidLayerNames.h"

namespace upmerge::app {
namespace {

namespace names = AndroidLayer;

// A row without an effect is still a valid call that does nothing more. The advert kind matters
// only in rows that show or cancel an advert; elsewhere it keeps its default.
constexpr StaticMethod kMethods[] = {
    {names::kHostActivity, "DoVibrate", "i", Effect::Vibrate},
    {names::kInterstitialAD, "ShowAD", "", Effect::ShowAdvert, AdvertKind::Interstitial},
    {names::kInterstitialAD, "DestroyAd", "", Effect::CancelAdvert, AdvertKind::Interstitial},
    {names::kRewardAD, "ShowAD", "", Effect::ShowAdvert, AdvertKind::Rewarded},
    {names::kAppOpenAD, "showAdIfReady", "", Effect::ShowAdvert, AdvertKind::AppOpen},
    {names::kAppOpenAD, "NotShowAppOpenAD", "", Effect::CancelAdvert, AdvertKind::AppOpen},
    {names::kNativeADBanner, "ShowAD", ""},
    {names::kNativeADBanner, "DestroyAD", ""},
    {names::kNativeADRight, "ShowAD", "", Effect::ShowNative},
    {names::kNativeADRight, "DestroyAD", "", Effect::DestroyNative},
    {names::kAdjustAnalytics, "SendEvent", "s", Effect::Analytics},
    {names::kAdjustAnalytics, "SendEventWithParameter", "sss", Effect::Analytics},
};

bool IsClass(const std::string& className, const char* suffix) {
  return className == std::string(names::kPackage) + suffix;
}

// Needs one letter per argument, in order: "sss" takes exactly three texts, and "" takes no
// arguments.
bool ArgsMatch(const char* kinds, const std::vector<engine::BridgeArg>& args) {
  if (std::strlen(kinds) != args.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool isText = std::holds_alternative<std::string>(args[i]);
    // Only text is told from other kinds, so a letter other than 's' accepts whatever is not text.
    if (isText != (kinds[i] == 's')) return false;
  }
  return true;
}

std::string ArgText(const engine::BridgeArg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return "\"" + *text + "\"";
  return std::to_string(std::get<int32_t>(arg));
}

}  // namespace

bool IsAndroidClass(const std::string& className) {
  for (const StaticMethod& m : kMethods) {
    if (IsClass(className, m.classSuffix)) return true;
  }
  return false;
}

// The result points into the constant table, so it stays valid and the caller must not free it.
const StaticMethod* FindStaticMethod(const std::string& className, const std::string& method,
                                     const std::vector<engine::BridgeArg>& args) {
  for (const StaticMethod& m : kMethods) {
    if (IsClass(className, m.classSuffix) && method == m.method && ArgsMatch(m.args, args)) {
      return &m;
    }
  }
  return nullptr;
}

std::string CallText(const std::string& className, const std::string& method,
                     const std::vector<engine::BridgeArg>& args) {
  std::string text = className + "." + method + "(";
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + ArgText(args[i]);
  return text + ")";
}

}  // namespace upmerge::app
