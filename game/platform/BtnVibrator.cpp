/*
 * Subscribes an empty handler to the button's click once, at start.
 */
#include "game/platform/BtnVibrator.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

void BtnVibrator::Start() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick.Subscribe(this, [] {});
  }
}
