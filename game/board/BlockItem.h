#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Tween;
}  // namespace engine

class GameManager;

// One block: its value shown as text and face, its cell, the bookkeeping of the merge rules, its
// moves, and its reactions to the board's and the profile's events. With isHintBlock set it only
// shows a value.
class BlockItem : public engine::Component {
 public:
  engine::Text* numberText = nullptr;
  float numberCnt = 2;
  engine::Vec2 blockInfo;
  int32_t mergePriority = 0;
  bool isMoving = false;
  int32_t canMegreCnt = 0;
  std::vector<std::string> blockSprList;
  bool isHintBlock = false;
  engine::GameObject* blockAni = nullptr;
  engine::GameObject* starAni = nullptr;
  engine::GameObject* crown = nullptr;

  // The block piece of a scene object, or null.
  static BlockItem* Of(const engine::GameObject* obj);

  void ChangeNumber(float cnt);
  void ChangeGoldRate(int32_t rate);
  void InitInfo(engine::Vec2 info, float cnt);
  void ChangeBlockInfo(engine::Vec2 posInfo) { blockInfo = posInfo; }
  void Move2Pos(engine::Vec2 pos, int32_t priority, float moveTime,
                std::function<void()> callback = {});
  void Move2Pos(float posY, int32_t priority, float moveTime, std::function<void()> callback = {});
  bool CheckBlockInfo();
  void HideStarAni();
  void HideBlockAni();
  void OnPointClick();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void RefreshCrown();
  void OnSendBlockEvent();
  void OnItemChange(int32_t itemID, bool inUse);
  void SetTakesTaps(bool takesTaps);
  void OnChangeBlockAreaEvent();
  void HammerTap(GameManager& board);
  void ChangeTap(GameManager& board);
  void BeginMove(int32_t priority);
  void EndMoveWith(engine::Tween& tween, std::function<void()> callback);
};
