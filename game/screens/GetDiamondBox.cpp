#include "game/screens/GetDiamondBox.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

void GetDiamondBox::InitInfo(int32_t value) {
  if (hintText) hintText->text = "+" + std::to_string(value);
}

void GetDiamondBox::OnSureBtn() {
  gameObject()->SetActive(false);
}
