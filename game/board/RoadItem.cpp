/*
 * Turns a road tap into a send, which the model may refuse.
 */
#include "game/board/RoadItem.h"

#include "engine/Instance.h"
#include "game/board/GameManager.h"

void RoadItem::OnClickRoad() {
  GameManager& board = engine::Need(GameManager::Ins);
  if (board.curUsingItemId == 0) board.SendBlock(roadIdx, true);
}
