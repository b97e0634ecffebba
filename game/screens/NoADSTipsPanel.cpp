#include "game/screens/NoADSTipsPanel.h"

#include "engine/GameObject.h"
#include "game/platform/AllSdkManager.h"

void NoADSTipsPanel::OnEnable() {
  if (AllSdkManager::Ins) AllSdkManager::Ins->OnNoADEvent.Subscribe(this, [this] { Show(); });
}

void NoADSTipsPanel::OnDisable() {
  if (AllSdkManager::Ins) AllSdkManager::Ins->OnNoADEvent.Unsubscribe(this);
}

void NoADSTipsPanel::Show() {
  if (root) root->SetActive(true);
}

void NoADSTipsPanel::OnClickCloseBtn() {
  if (root) root->SetActive(false);
}
