#include "game/screens/RestartBox.h"

#include "engine/GameObject.h"
#include "game/board/GameManager.h"

void RestartBox::OnSureBtn() {
  if (GameManager::Ins) GameManager::Ins->PlayNewGame();
  gameObject()->SetActive(false);
}

void RestartBox::OnNoBtn() {
  gameObject()->SetActive(false);
}
