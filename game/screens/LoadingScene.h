#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The first screen's controller: a fixed countdown that fills the progress bar while the loading
// text cycles its dots, then the hand-over to the main menu. It waits for nothing else.
class LoadingScene : public engine::Component {
 public:
  engine::Text* loadingText = nullptr;
  float loadingTime = 8;
  float changeTextTime = 0.3f;
  engine::Image* progressbar = nullptr;

  // "OnLoginEvent" is the one call this screen takes by name.
  bool OnMessage(const std::string& method, const std::string& arg) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void ChangeLoadingText();
  void EnterMainScene();
  // Hands over at once while no countdown runs; nothing during the countdown, nor once the
  // hand-over has run.
  void OnLoginEvent();

  float countDown = -1;  // seconds since the countdown began; -1 while none runs
  std::array<const char*, 4> loadingTextList{"LOADING", "LOADING .", "LOADING ..", "LOADING ..."};
  int32_t curTextIdx = 0;
  // The countdown is idle again after the hand-over, but the screen switch waits for the next
  // frame: a login call in between must not report the end of loading twice.
  bool handedOver = false;
};
