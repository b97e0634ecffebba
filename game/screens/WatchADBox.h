#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Text;
}

// The advert reward dialog: a rewarded advert for the diamonds it shows. It takes its amount
// when shown, so it pays what it showed although the advert draws a new amount before paying.
class WatchADBox : public engine::Component {
 public:
  engine::Text* hintText = nullptr;

  void WatchAdBtn();
  void OnExitBtn();

 protected:
  void OnEnable() override;

 private:
  int32_t addDiamondCnt = 0;
};
