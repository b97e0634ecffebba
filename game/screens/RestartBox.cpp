/*
 * Confirming starts a new game and then closes the dialog; declining only closes it.
 */
#include "game/screens/RestartBox.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "game/board/GameManager.h"

void RestartBox::OnSureBtn() {
  engine::Need(GameManager::Ins).PlayNewGame();
  gameObject()->SetActive(false);
}

void RestartBox::OnNoBtn() {
  gameObject()->SetActive(false);
}
