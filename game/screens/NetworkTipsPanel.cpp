/*
 * Adds up the frame times spent offline and shows the notice once they pass the limit.
 */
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

void NetworkTipsPanel::Update(float dt) {
  // Once the notice is up, neither the network nor the timer is looked at again.
  if (isShowBox) return;
  if (world().services().device->Reachability() != engine::NetworkReachability::NotReachable) {
    // One reachable frame discards the whole sum: 9 s offline, a brief connection, and counting
    // restarts from 0.
    noNetWorkTime = 0;
    return;
  }
  engine::Log& log = world().log();
  log.Info("当前网络不可用");
  noNetWorkTime += dt;
  log.Info(FloatText(noNetWorkTime) + "====noNetWorkTime===");
  if (noNetWorkTime > 10) {
    isShowBox = true;
    if (root) root->SetActive(true);
  }
}
