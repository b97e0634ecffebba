#include "game/board/ChessBord.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"

// The board controller of the screen wakes before any of its components is enabled.
void ChessBord::OnEnable() {
  GameManager& board = engine::Need(GameManager::Ins);
  board.OnSendBlockEvent.Subscribe(this, [this](int32_t road, bool needMove, float number) {
    GenOneBlock(road, needMove, number);
  });
}

void ChessBord::OnDisable() {
  if (GameManager* board =
          engine::Seek(GameManager::Ins, world(), "ChessBord.OnDisable: no GameManager")) {
    board->OnSendBlockEvent.Unsubscribe(this);
  }
}

// The object of the block the board is placing: it rests in its row at once, or flies there
// from the bottom of the board.
void ChessBord::GenOneBlock(int32_t itemID, bool needMove, float number) {
  GameManager& board = engine::Need(GameManager::Ins);
  if (itemID < 0 || itemID >= static_cast<int32_t>(board.roadObjList.size()) || !blockPrefab) {
    return;
  }
  engine::GameObject* parent = board.chessBorad ? board.chessBorad.Get() : gameObject();
  engine::GameObject* obj = world().Instantiate(blockPrefab, parent);
  const std::optional<BoardCell> cell = board.AdoptBlock(obj);
  if (!cell) {
    obj->DestroyImmediate();
    return;
  }
  obj->localScale = {1, 1, 0};
  const engine::GameObject* roadObj = board.roadObjList[static_cast<size_t>(itemID)].Get();
  const float x = roadObj ? roadObj->localPosition.x : 0;
  BlockItem& block = *BlockItem::Of(obj);
  block.InitInfo({static_cast<float>(cell->road), static_cast<float>(cell->row)}, number);
  const float targetY = board.RestY(cell->row);
  if (!needMove) {
    obj->localPosition = {x, targetY, 0};
    return;
  }
  obj->localPosition = {x, board.blockSize * 0.5f - chessBlordHeight * 0.5f, 0};
  block.Move2Pos(targetY, board.sendMoveTime);
}
