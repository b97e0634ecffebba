#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/World.h"

// The board view: creates the scene object of every block that is sent or restored.
class ChessBord : public engine::Component {
 public:
  // The block template, from which every block object is copied.
  engine::Prefab blockPrefab;
  float chessBlordHeight = 1190;

  void GenOneBlock(int32_t itemID, bool needMove, float number);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
