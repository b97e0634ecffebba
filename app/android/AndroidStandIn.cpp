/*
 * Receives the game's calls to its Java classes and plays the phone's part in answering them.
 * Construct hands out handles, CallStatic turns a handle back into a class name and logs the call,
 * and Perform looks the method up and carries out its effect. Calls back into the game, from
 * shown, cancelled or closed adverts alike, go through Send. Frame moves time on and brings the
 * cards in the world up to date.
 */
#include "app/android/AndroidStandIn.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/android/AndroidCallTable.h"
#include "engine/Log.h"
#include "game/platform/JavaChannel.h"

namespace upmerge::app {
namespace {

constexpr float kShakeSeconds = 0.2f;
const std::string kTag = "[Android] ";

}  // namespace

AndroidStandIn::AndroidStandIn(engine::Log& log, const engine::DeviceServices& device,
                               const Settings& settings)
    : log_(log),
      device_(device),
      noAds_(settings.noAds),
      needsNetwork_(settings.needsNetwork),
      showsCards_(settings.cards != AdvertCards::None),
      showsNative_(settings.cards != AdvertCards::Rewarded),
      adverts_(settings.cards),
      analytics_(log, settings.dataDir) {}

// Handles start at 1, so that 0 can mean failure: the first object gets 1 and its class name sits
// at index 0. Names are only ever added, so a handle stays good as long as this object lives.
int32_t AndroidStandIn::Construct(const std::string& className) {
  if (!IsAndroidClass(className)) {
    log_.Error(kTag + "no such class: " + className);
    return 0;
  }
  objects_.push_back(className);
  return static_cast<int32_t>(objects_.size());
}

void AndroidStandIn::CallStatic(int32_t object, const std::string& method,
                                const std::vector<engine::BridgeArg>& args) {
  // Also catches the 0 that a failed Construct returned, before it becomes an index.
  if (object <= 0 || object > static_cast<int32_t>(objects_.size())) {
    log_.Error(kTag + "call on no object: " + CallText("?", method, args));
    return;
  }
  const std::string& className = objects_[static_cast<size_t>(object - 1)];
  log_.Info(kTag + CallText(className, method, args));
  Perform(className, method, args);
}

void AndroidStandIn::Perform(const std::string& className, const std::string& method,
                             const std::vector<engine::BridgeArg>& args) {
  const StaticMethod* m = FindStaticMethod(className, method, args);
  if (!m) {
    log_.Error(kTag + "no such static method: " + CallText(className, method, args));
    return;
  }
  switch (m->effect) {
    case Effect::ShowAdvert:
      Send(adverts_.Show(m->advert));
      break;
    case Effect::CancelAdvert:
      Send(adverts_.Cancel(m->advert));
      break;
    case Effect::ShowNative:
    case Effect::DestroyNative:
      nativeShown_ = m->effect == Effect::ShowNative;
      break;
    case Effect::Vibrate:
      // Sets the time anew instead of adding to it, so calls in quick succession do not pile up.
      // The call's own argument does not change the length.
      shakeLeft_ = kShakeSeconds;
      break;
    case Effect::Analytics:
      SendAnalytics(args);
      break;
    case Effect::None:
      break;
  }
}

// The table gives the analytics effect only to methods taking "s" or "sss", so the first argument
// is always there and is text, and a count of three means that a key and a value follow. Another
// signature with this effect would need a change here.
void AndroidStandIn::SendAnalytics(const std::vector<engine::BridgeArg>& args) {
  nlohmann::json line = {{"time", device_.UnixTimeNow()},
                         {"token", std::get<std::string>(args[0])}};
  if (args.size() == 3) {
    line["key"] = std::get<std::string>(args[1]);
    line["value"] = std::get<std::string>(args[2]);
  }
  analytics_.Append(line.dump());
}

void AndroidStandIn::Frame(float dt) {
  // Time moves before the cards are synced, so the countdown drawn is that of this frame. It also
  // runs before a world is connected.
  adverts_.Frame(dt);
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
  if (!world_) return;
  if (showsCards_) card_.Sync(*world_, adverts_.State(), [this] { CloseAdvert(); });
  if (showsNative_ && !noAds_) native_.Sync(*world_, nativeShown_);
}

void AndroidStandIn::Send(const std::vector<JavaCall>& calls) {
  if (calls.empty()) return;
  std::vector<std::string> dropped;
  if (world_) {
    // Run returns only after the job has finished, which is why the job may use `calls` and
    // `dropped` by reference and `dropped` can be read afterwards without a lock. The errors are
    // logged after that, on the caller's thread.
    thread_.Run([&] {
      for (const JavaCall& call : calls) {
        if (!PostJavaCall(*world_, call.method, call.arg)) dropped.push_back(call.method);
      }
    });
  } else {
    for (const JavaCall& call : calls) dropped.push_back(call.method);
  }
  for (const std::string& method : dropped) {
    log_.Error(kTag + "call into the game dropped, it takes no calls now: " + method);
  }
}

}  // namespace upmerge::app
