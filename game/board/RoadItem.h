#pragma once

#include <cstdint>

#include "engine/Component.h"

// One road of the board: a tap on it sends the current block up this road.
class RoadItem : public engine::Component {
 public:
  int32_t roadIdx = 0;

  // Bound to the tap on the road object. While a board item is in use the blocks take the taps.
  void OnClickRoad();
};
