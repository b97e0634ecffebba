#pragma once

#include <string>
#include <vector>

#include "app/android/SimulatedAdverts.h"
#include "engine/Services.h"

namespace upmerge::app {

// What a static method of the stand-in does besides being logged.
enum class Effect { None, ShowAdvert, CancelAdvert, ShowNative, DestroyNative, Vibrate, Analytics };

// What the Android layer offers: its classes in the game's package and their static methods,
// each with its argument kinds ('s' text, 'i' 32-bit integer), method names case-sensitive.
struct StaticMethod {
  const char* classSuffix;  // ".RewardAD", ...
  const char* method;
  const char* args;
  Effect effect = Effect::None;
  AdvertKind advert = AdvertKind::Interstitial;  // for the advert effects
};

// Whether the layer has a class of this full name (package and suffix).
bool IsAndroidClass(const std::string& className);

// The method of the class with this full name and these arguments, or null.
const StaticMethod* FindStaticMethod(const std::string& className, const std::string& method,
                                     const std::vector<engine::BridgeArg>& args);

// A call as one log line: `Class.Method("text", 100)`.
std::string CallText(const std::string& className, const std::string& method,
                     const std::vector<engine::BridgeArg>& args);

}  // namespace upmerge::app
