#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/World.h"

namespace engine {
class GameObject;
}

class BlockItem;

// The board view: creates the scene object of every block that is sent or restored.
class ChessBord : public engine::Component {
 public:
  // Where a new block goes and how it gets there.
  struct Placement {
    uint32_t id = 0;  // the block of the game model it shows
    int32_t road = 0;
    int32_t row = 0;
    float value = 2;
    float x = 0;      // the road's x
    float restY = 0;  // the row's resting y
    bool flying = false;
    float blockSize = 180;
    float flightTime = 0.4f;
  };

  // The block template, from which every block object is copied.
  engine::Prefab blockPrefab;
  float chessBlordHeight = 1190;

  // The object of a new block under `parent`: at rest in its row at once, or flying there from
  // the bottom of the board. Null without a template.
  BlockItem* GenOneBlock(const Placement& placement, engine::GameObject* parent);
};
