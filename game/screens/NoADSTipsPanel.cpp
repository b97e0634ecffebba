#include "game/screens/NoADSTipsPanel.h"

#include "engine/GameObject.h"

NoADSTipsPanel* NoADSTipsPanel::Ins = nullptr;

void NoADSTipsPanel::Show() {
  if (root) root->SetActive(true);
}

void NoADSTipsPanel::OnClickCloseBtn() {
  if (root) root->SetActive(false);
}
