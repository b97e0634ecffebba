#include "scenes/GameSceneBoard.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/ChessBord.h"
#include "game/board/GameManager.h"
#include "game/board/RoadItem.h"
#include "game/fx/PlayFrameAni.h"
#include "game/screens/BestRoadHint.h"
#include "game/screens/RoadHighlight.h"
#include "scenes/BlockPiece.h"
#include "scenes/SpriteNames.h"

namespace scenes {
namespace {

constexpr float kBoardScale = 0.6f;
constexpr float kBoardY = -30;
constexpr float kRoadPitch = 185;    // blockSize + offsetSize
constexpr float kRoadHeight = 1290;  // seven rows of 185, less one gap
constexpr float kRoadCentreY = 1;    // halfway between the top and the bottom row

engine::GameObject* BuildRoad(engine::World& world, engine::GameObject* board, int32_t idx) {
  engine::GameObject* road = world.CreateObject("Road" + std::to_string(idx), board);
  // Centres five roads on x = 0: idx 0 to 4 gives -370, -185, 0, 185 and 370.
  road->localPosition = {(static_cast<float>(idx) - 2) * kRoadPitch, kRoadCentreY, 0};
  road->sizeDelta = {kRoadPitch - 5, kRoadHeight};
  road->AddComponent<engine::Image>()->sprite = sprites::kRoad;
  auto* item = road->AddComponent<RoadItem>();
  item->roadIdx = idx;
  road->AddComponent<engine::Button>()->onClick.Subscribe(item, [item] { item->OnClickRoad(); });
  return road;
}

// The board's place, scale and size in the safe area, which the best-road hint's light shares so
// that it lies on the roads.
void PlaceAsBoard(engine::GameObject* obj) {
  obj->localPosition = {0, kBoardY, 0};
  obj->localScale = {kBoardScale, kBoardScale, 1};
  obj->AddComponent<engine::ScaleIsSize>();
  obj->sizeDelta = {GameManager::kRoadCount * kRoadPitch + 15, kRoadHeight + 20};
}

// The glow over the road under the pointer; it follows the first five children, the roads, and
// lies under every block.
void BuildRoadHighlight(engine::World& world, engine::GameObject* board) {
  engine::GameObject* obj = world.CreateObject("roadHighlight", board);
  auto* overlay = obj->AddComponent<engine::Image>();
  overlay->sprite = sprites::kRoadHighlight;
  // The glow lies over the road, so it must let the tap through to the road's button.
  overlay->raycastTarget = false;
  // Only the image is switched off; the object stays active with its RoadHighlight.
  overlay->SetEnabled(false);
  obj->AddComponent<RoadHighlight>()->overlay = overlay;
}

}  // namespace

engine::GameObject* BuildGameBoard(engine::World& world, engine::GameObject* parent,
                                   GameManager& board) {
  engine::GameObject* obj = world.CreateObject("chessBorad", parent);
  PlaceAsBoard(obj);
  auto* backing = obj->AddComponent<engine::Image>();
  backing->sprite = sprites::kBoard;
  backing->raycastTarget = false;
  for (int32_t i = 0; i < GameManager::kRoadCount; ++i) {
    board.roadObjList.emplace_back(BuildRoad(world, obj, i));
  }
  BuildRoadHighlight(world, obj);
  board.chessBorad = obj;
  // The hammer's blow and a second pick's star last as long as their frame sequences.
  const float frameTime = PlayFrameAni().oneFrameTime;
  board.hammerTime = static_cast<float>(sprites::kHammerHitFrames) * frameTime;
  board.starTime = static_cast<float>(sprites::kStarFrames) * frameTime;
  obj->AddComponent<ChessBord>()->blockPrefab = [](engine::World& w, engine::GameObject* holder) {
    return BuildBlockPiece(w, holder, false);
  };
  return obj;
}

BestRoadHint& BuildBestRoadHint(engine::World& world, engine::GameObject* parent) {
  constexpr float kRailWidth = 28;
  constexpr float kRailX = kRoadPitch / 2 - kRailWidth / 2 - 4;  // over a block's face
  engine::GameObject* holder = world.CreateObject("bestRoadHint", parent);
  PlaceAsBoard(holder);
  engine::GameObject* light = world.CreateObject("light", holder);
  for (const float x : {-kRailX, kRailX}) {
    engine::GameObject* rail = world.CreateObject(x < 0 ? "left" : "right", light);
    rail->localPosition = {x, 0, 0};
    rail->sizeDelta = {kRailWidth, kRoadHeight};
    auto* image = rail->AddComponent<engine::Image>();
    image->sprite = sprites::kRoadHint;
    image->raycastTarget = false;
  }
  light->SetActive(false);
  auto& hint = *holder->AddComponent<BestRoadHint>();
  hint.light = light;
  return hint;
}

}  // namespace scenes
