/*
 * Writes the received amount into the dialog's text and hides the dialog on confirmation.
 */
#include "game/screens/GetDiamondBox.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/screens/AmountText.h"

void GetDiamondBox::InitInfo(int32_t value) {
  if (hintText) hintText->text = AmountText(value);
}

void GetDiamondBox::OnSureBtn() {
  gameObject()->SetActive(false);
}
