#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Text;
class Outline;
}  // namespace engine

// Pulses the opacity of the own text label and its outline: down, up, a 0.4 s rest, again.
class AutoFade : public engine::Component {
 public:
  float maxFade = 1.0f;
  float minFade = 0.5f;
  float oneChangeTime = 0.4f;

  // Starts the pulse from full opacity.
  void ShowAutoFade();
  // Stops the pulse where it stands.
  void HideAutoFade();

 private:
  void OneFade();
  void StopRunning();

  float curFade = 1.0f;
  uint64_t textTween_ = 0;
  uint64_t outlineTween_ = 0;
  uint32_t pulse_ = 0;  // bumped by every start and stop, so a stale step ends itself
};
