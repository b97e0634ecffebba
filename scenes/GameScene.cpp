#include "scenes/GameScene.h"

#include <string>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/DataSaveManager.h"
#include "game/profile/UserManager.h"
#include "game/screens/GameScene.h"
#include "scenes/BlockPiece.h"
#include "scenes/GameSceneBoard.h"
#include "scenes/SpriteNames.h"

namespace scenes {
namespace {

constexpr int kSoundCount = 8;
constexpr float kHeaderY = 540;

// The managers come first, so that the profile has loaded before the screen reads it.
GameManager& BuildManagers(engine::World& world, engine::GameObject* canvas) {
  engine::GameObject* obj = world.CreateObject("Managers", canvas);
  obj->AddComponent<DataSaveManager>();
  obj->AddComponent<UserManager>();
  auto* board = obj->AddComponent<GameManager>();
  obj->AddComponent<engine::AudioSource>();
  auto* audio = obj->AddComponent<BaseAudioMgr>();
  for (int i = 0; i < kSoundCount; ++i) audio->audioClips.push_back("sfx/" + std::to_string(i));
  // The Android layer's calls are delivered to the bridge's own object, by its name.
  world.CreateObject(AndroidLayer::kBridgeObject, canvas)->AddComponent<AllSdkManager>()->isDebug =
      false;
  return *board;
}

engine::Text* BuildLabel(engine::World& world, engine::GameObject* parent, const char* name,
                         engine::Vec3 pos, engine::Vec2 size, float fontSize) {
  engine::GameObject* obj = world.CreateObject(name, parent);
  obj->localPosition = pos;
  obj->sizeDelta = size;
  auto* text = obj->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->bold = true;
  obj->AddComponent<engine::Outline>()->effectColor = engine::Rgba(40, 30, 60, 0.7f);
  return text;
}

engine::GameObject* BuildIcon(engine::World& world, engine::GameObject* parent, const char* sprite,
                              engine::Vec3 pos, float size) {
  engine::GameObject* obj = world.CreateObject(sprite, parent);
  obj->localPosition = pos;
  obj->sizeDelta = {size, size};
  auto* image = obj->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return obj;
}

engine::GameObject* BuildHintBlock(engine::World& world, engine::GameObject* parent, int idx,
                                   engine::Vec3 pos, float scale) {
  engine::GameObject* obj = BuildBlockPiece(world, parent, true);
  obj->SetName("HintBlock" + std::to_string(idx));
  obj->localPosition = pos;
  obj->localScale = {scale, scale, 1};
  obj->SetActive(false);
  return obj;
}

// Score and best score in the middle, diamonds on the left, the current and the next block on
// the right.
void BuildHeader(engine::World& world, engine::GameObject* canvas, GameScene& screen) {
  engine::GameObject* header = world.CreateObject("Header", canvas);
  header->localPosition = {0, kHeaderY, 0};
  header->sizeDelta = {750, 220};
  screen.curScoreText = BuildLabel(world, header, "curScoreText", {0, 35, 0}, {380, 90}, 72);
  BuildIcon(world, header, sprites::kIconCrown, {-60, -40, 0}, 44);
  screen.highestScoreText =
      BuildLabel(world, header, "highestScoreText", {30, -40, 0}, {160, 50}, 34);
  screen.highestScoreText->alignment = engine::TextAlign::Left;
  BuildIcon(world, header, sprites::kIconDiamond, {-320, 40, 0}, 48);
  screen.curDiamondText = BuildLabel(world, header, "curDiamondText", {-220, 40, 0}, {140, 50}, 34);
  screen.curDiamondText->alignment = engine::TextAlign::Left;
  screen.hintBlockItemList.push_back(BuildHintBlock(world, header, 0, {235, 20, 0}, 0.6f));
  screen.hintBlockItemList.push_back(BuildHintBlock(world, header, 1, {325, 45, 0}, 0.38f));
}

}  // namespace

void BuildGameScene(engine::World& world) {
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>();
  auto* background = canvas->AddComponent<engine::Image>();
  background->sprite = sprites::kBackground;
  background->raycastTarget = false;
  GameManager& board = BuildManagers(world, canvas);
  auto* screen = world.CreateObject("GameScene", canvas)->AddComponent<GameScene>();
  BuildHeader(world, canvas, *screen);
  BuildGameBoard(world, canvas, board);
}

}  // namespace scenes
