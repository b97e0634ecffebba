#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Text;
}

// The diamonds-received dialog: the screens set the amount, then show it.
class GetDiamondBox : public engine::Component {
 public:
  engine::Text* hintText = nullptr;

  void InitInfo(int32_t value);
  void OnSureBtn();
};
