/*
 * Copies the block template into the scene, labels the copy with its model block's id and cell,
 * then sets it at rest or starts its flight.
 */
#include "game/board/ChessBord.h"

#include "engine/GameObject.h"
#include "game/board/BlockItem.h"

BlockItem* ChessBord::GenOneBlock(const Placement& placement, engine::GameObject* parent) {
  if (!blockPrefab) return nullptr;
  engine::GameObject* obj = world().Instantiate(blockPrefab, parent ? parent : gameObject());
  BlockItem* block = BlockItem::Of(obj);
  if (!block) {
    // The copy already exists, so returning null alone would leave it behind.
    obj->DestroyImmediate();
    return nullptr;
  }
  obj->localScale = {1, 1, 0};
  block->blockId = placement.id;
  block->InitInfo({static_cast<float>(placement.road), static_cast<float>(placement.row)},
                  placement.value);
  if (!placement.flying) {
    obj->localPosition = {placement.x, placement.restY, 0};
    return block;
  }
  // Half a block above the bottom edge: with the defaults, 90 - 595 = -505.
  obj->localPosition = {placement.x, placement.blockSize * 0.5f - chessBlordHeight * 0.5f, 0};
  block->Move2Pos(placement.restY, placement.flightTime);
  return block;
}
