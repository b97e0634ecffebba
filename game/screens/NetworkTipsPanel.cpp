#include "game/screens/NetworkTipsPanel.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

// A float as the log shows it: up to seven significant digits, no trailing zeros ("0.5",
// "10.01667").
std::string FloatText(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

}  // namespace

void NetworkTipsPanel::OnClickCloseBtn() {
  world().services().device->Quit();
}

// The log tells when the network goes, and how long it was away once it is back or the notice
// shows (the watch then ends), rather than at every frame without it.
void NetworkTipsPanel::Update(float dt) {
  if (isShowBox) return;
  engine::Log& log = world().log();
  const bool reachable =
      world().services().device->Reachability() != engine::NetworkReachability::NotReachable;
  if (!reachable) {
    offline_.Holds(log, engine::LogLevel::Info, "当前网络不可用");
    noNetWorkTime += dt;
    isShowBox = noNetWorkTime > 10;
  }
  if ((reachable || isShowBox) && offline_.Ended()) {
    log.Info(FloatText(noNetWorkTime) + "====noNetWorkTime===");
  }
  if (reachable) noNetWorkTime = 0;
  if (isShowBox && root) root->SetActive(true);
}
