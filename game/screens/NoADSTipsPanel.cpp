/*
 * Turns the bridge's no-advert event into a visible notice while the component is enabled. Showing
 * and closing only switch root; the subscription is left to OnEnable and OnDisable.
 */
#include "game/screens/NoADSTipsPanel.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "game/platform/AllSdkManager.h"

void NoADSTipsPanel::OnEnable() {
  if (AllSdkManager* sdk =
          engine::Seek(AllSdkManager::Ins, world(), "NoADSTipsPanel.OnEnable: no AllSdkManager")) {
    sdk->OnNoADEvent.Subscribe(this, [this] { Show(); });
  }
}

void NoADSTipsPanel::OnDisable() {
  if (AllSdkManager* sdk =
          engine::Seek(AllSdkManager::Ins, world(), "NoADSTipsPanel.OnDisable: no AllSdkManager")) {
    sdk->OnNoADEvent.Unsubscribe(this);
  }
}

void NoADSTipsPanel::Show() {
  if (root) root->SetActive(true);
}

void NoADSTipsPanel::OnClickCloseBtn() {
  if (root) root->SetActive(false);
}
