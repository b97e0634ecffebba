#include "app/render/PaintAhead.h"

#include <algorithm>
#include <chrono>

#include "app/render/Geometry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "scenes/BlockPiece.h"
#include "scenes/GameScene.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "scenes/SpriteNames.h"

namespace upmerge::render {
namespace {

constexpr double kBudgetMs = 4;      // a loading frame's painting
constexpr double kIdleBudgetMs = 2;  // a still frame's: it costs little itself

// Block faces painted ahead: the values 2 to 131072, those of a usual game.
constexpr int kFacesAhead = 17;

// Whether a sprite is one of the block faces, all named alike but for their number.
bool IsBlockFace(const std::string& sprite) {
  const std::string face = sprites::BlockFace(0);
  const std::string family = face.substr(0, face.rfind('/') + 1);
  return sprite.compare(0, family.size(), family) == 0;
}

void Add(std::vector<SpriteRequest>& out, SpriteRequest request) {
  if (std::find(out.begin(), out.end(), request) == out.end()) out.push_back(std::move(request));
}

void Subtree(engine::GameObject* obj, std::vector<engine::GameObject*>& out) {
  out.push_back(obj);
  for (engine::GameObject* child : obj->Children()) Subtree(child, out);
}

}  // namespace

std::string SpriteKey(const std::string& sprite, int width, int height, const Look& look) {
  return sprite + '@' + std::to_string(width) + 'x' + std::to_string(height) + '|' + LookTag(look);
}

std::vector<SpriteRequest> SpritesOf(const engine::World& world, const Viewport& viewport,
                                     const std::vector<engine::GameObject*>& objects,
                                     bool hiddenToo) {
  std::vector<SpriteRequest> out;
  const engine::Affine toPixels = CanvasToViewport(world, viewport);
  for (engine::GameObject* obj : objects) {
    const auto* image = obj->GetComponent<engine::Image>();
    if (!image || !image->IsEnabled() || image->sprite.empty()) continue;
    // A hidden block shows up later with a value: its face counts as shown.
    const bool face = IsBlockFace(image->sprite);
    if (!obj->ActiveInHierarchy() && !hiddenToo && !face) continue;
    const engine::ui::Placement at = engine::ui::Place(obj, world);
    const engine::ui::DrawCommand command{at.toCanvas, at.rect, image};
    const PixelSize size = SpriteSizeFor(command, toPixels * at.toCanvas);
    if (size.width == 0) continue;
    if (!face) {
      Add(out, {image->sprite, size.width, size.height});
      continue;
    }
    for (int k = 0; k < kFacesAhead; ++k) {
      Add(out, {sprites::BlockFace(k), size.width, size.height});
    }
  }
  return out;
}

std::vector<SpriteRequest> NextScreensSprites(const engine::World& world,
                                              const Viewport& viewport) {
  engine::World menu{engine::Services{}};
  menu.SetScreen(world.Screen());
  menu.BuildInert(scenes::BuildMainScene);
  std::vector<SpriteRequest> out = SpritesOf(menu, viewport, menu.AllObjects(), true);
  engine::World game{engine::Services{}};
  game.SetScreen(world.Screen());
  game.BuildInert(scenes::BuildGameScene);
  std::vector<SpriteRequest> more = SpritesOf(game, viewport, game.AllObjects(), true);
  // The board's blocks are made as they are dealt: one on the board stands for all of them,
  // with every part it may show (the crown of the highest).
  if (engine::GameObject* board = game.Find("chessBorad")) {
    engine::GameObject* block = nullptr;
    game.BuildInert([&](engine::World& w) { block = scenes::BuildBlockPiece(w, board, false); });
    std::vector<engine::GameObject*> parts;
    Subtree(block, parts);
    const std::vector<SpriteRequest> shown = SpritesOf(game, viewport, parts, true);
    more.insert(more.end(), shown.begin(), shown.end());
  }
  for (SpriteRequest& request : more) Add(out, std::move(request));
  return out;
}

void PaintAhead::List(const engine::World& world, const Viewport& viewport,
                      const std::function<std::vector<SpriteRequest>()>& list) {
  if (listed_ && world.SceneName() == scene_ && viewport == view_) return;
  pending_ = list();
  next_ = 0;
  listed_ = true;
  scene_ = world.SceneName();
  view_ = viewport;
}

void PaintAhead::Frame(const engine::World& world, const Viewport& viewport, const Paint& paint) {
  if (world.SceneName() != kLoadingScene) return;
  List(world, viewport, [&] { return NextScreensSprites(world, viewport); });
  PaintFor(kBudgetMs, paint);
}

void PaintAhead::Idle(const engine::World& world, const Viewport& viewport, const Paint& paint,
                      const SetText& setText) {
  if (world.SceneName() == kLoadingScene) return;
  List(world, viewport, [&] { return SpritesOf(world, viewport, world.AllObjects(), true); });
  if (next_ < pending_.size()) return PaintFor(kIdleBudgetMs, paint);
  if (setText) SetHiddenTexts(world, setText);
}

// The texts of hidden objects (the dialogs' titles and buttons) as they stand, one set a frame:
// they are looked for anew each time, as a screen changes its words.
void PaintAhead::SetHiddenTexts(const engine::World& world, const SetText& setText) {
  for (engine::GameObject* obj : world.AllObjects()) {
    const auto* text = obj->GetComponent<engine::Text>();
    if (!text || !text->IsEnabled() || obj->ActiveInHierarchy()) continue;
    const engine::ui::Placement at = engine::ui::Place(obj, world);
    const auto* outline = obj->GetComponent<engine::Outline>();
    const engine::Outline* ring = outline && outline->IsEnabled() ? outline : nullptr;
    if (setText({at.toCanvas, at.rect, nullptr, text, ring})) return;
  }
}

void PaintAhead::PaintFor(double ms, const Paint& paint) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (next_ < pending_.size()) {
    paint(pending_[next_++]);
    if (std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= ms) break;
  }
}

}  // namespace upmerge::render
