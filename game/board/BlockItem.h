#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One block as the player sees it: its value shown as text and face, its cell, its moves, its
// item animations and its crown; it forwards taps and decides nothing. The rules' state of the
// block is in the game model, under blockId. With isHintBlock set it only shows a value.
class BlockItem : public engine::Component {
 public:
  engine::Text* numberText = nullptr;
  float numberCnt = 2;
  engine::Vec2 blockInfo;
  uint32_t blockId = 0;  // the block of the board model that this object shows
  std::vector<std::string> blockSprList;
  bool isHintBlock = false;
  engine::GameObject* blockAni = nullptr;
  engine::GameObject* starAni = nullptr;
  engine::GameObject* crown = nullptr;
  // A tap on a board block, which takes taps only while an item is in use.
  engine::Event<uint32_t> OnTapEvent;

  // The block piece of a scene object, or null.
  static BlockItem* Of(const engine::GameObject* obj);

  void ChangeNumber(float cnt);
  void ChangeGoldRate(int32_t rate);
  void InitInfo(engine::Vec2 info, float cnt);
  void ChangeBlockInfo(engine::Vec2 posInfo) { blockInfo = posInfo; }
  // The picture's moves; a new one replaces one still running.
  void Move2Pos(engine::Vec2 pos, float moveTime);
  void Move2Pos(float posY, float moveTime);
  void HideStarAni();
  void HideBlockAni();
  // The hammer's blow, played once.
  void ShowHit();
  // The star of a picked block: looping for a first pick, once for a second.
  void ShowStar(bool once);
  void SetTakesTaps(bool takesTaps);
  void OnPointClick();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void RefreshCrown();
};
