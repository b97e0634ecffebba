#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Image;
}

// Lights the road under the pointer (a mouse hovering over the board): the overlay image on the
// own object moves onto that road and shows while a tap there would send a block. Where no road
// is under the pointer, or the pointer never moved (headless runs, touch screens), it stays off.
// It looks again only when the pointer moved or an item use began or ended.
class RoadHighlight : public engine::Component {
 public:
  engine::Image* overlay = nullptr;

 protected:
  void Update(float dt) override;

 private:
  uint64_t seenPointerMoves_ = 0;
  int32_t seenItemId_ = 0;
};
