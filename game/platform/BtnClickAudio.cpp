/*
 * Ties the click sound to the button's enabled time: the subscription is keyed by this component,
 * so disabling removes just this handler and enabling again doesn't double the sound.
 */
#include "game/platform/BtnClickAudio.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/platform/BaseAudioMgr.h"

void BtnClickAudio::OnEnable() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick.Subscribe(this, [] { PlaySound(0); });
  }
}

void BtnClickAudio::OnDisable() {
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.Unsubscribe(this);
}
