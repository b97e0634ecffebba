/*
 * Two independent timers run from Start: Update advances the progress bar, and a self-renewing
 * Invoke cycles the text. When the countdown ends, EnterMainScene cancels the pending app-open
 * advert and loads the menu.
 */
#include "game/screens/LoadingScene.h"

#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/platform/AllSdkManager.h"
#include "game/screens/SceneNames.h"

namespace {

constexpr const char* kChangeLoadingText = "ChangeLoadingText";

}  // namespace

void LoadingScene::Awake() {
  // Invoke finds the method by this name, so it must be registered before Start uses it.
  RegisterMethod(kChangeLoadingText, [this] { ChangeLoadingText(); });
}

void LoadingScene::Start() {
  SendAnalyticsEvent("EnterLoading");
  countDown = 0;
  Invoke(kChangeLoadingText, changeTextTime);
}

void LoadingScene::ChangeLoadingText() {
  // The index runs 1, 2, 3, 0, so the text wraps back to the one without dots.
  curTextIdx = (curTextIdx + 1) % 4;
  loadingText->text = loadingTextList[static_cast<size_t>(curTextIdx)];
  Invoke(kChangeLoadingText, changeTextTime);
}

void LoadingScene::Update(float dt) {
  if (countDown < 0) return;
  countDown += dt;
  if (countDown > loadingTime) {
    // Going idle first keeps later frames from handing over again.
    countDown = -1;
    progressbar->fillAmount = 1;
    EnterMainScene();
    return;
  }
  progressbar->fillAmount = countDown / loadingTime;
}

void LoadingScene::EnterMainScene() {
  handedOver = true;
  SendAnalyticsEvent("FinishLoading");
  engine::Need(AllSdkManager::Ins).CancleLoadingAppOpenAD();
  world().LoadScene(kMainScene);
}

void LoadingScene::OnLoginEvent() {
  if (countDown == -1 && !handedOver) EnterMainScene();
}

bool LoadingScene::OnMessage(const std::string& method, const std::string& /*arg*/) {
  if (method != "OnLoginEvent") return false;
  OnLoginEvent();
  return true;
}
