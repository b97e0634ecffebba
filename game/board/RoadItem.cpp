#include "game/board/RoadItem.h"

#include "game/board/GameManager.h"

void RoadItem::OnClickRoad() {
  GameManager* board = GameManager::Ins;
  if (board && board->curUsingItemId == 0) board->SendBlock(roadIdx, true);
}
