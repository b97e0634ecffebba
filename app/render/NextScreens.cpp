/*
 * Builds the menu and the game screen in worlds of their own, without running them, and lists what
 * they would draw so that PaintAhead can prepare it. Build does one step a call; Sprites and Texts
 * read both worlds, so they may be called only once it has returned true. Both lists are ordered
 * by urgency, and the counts handed back mark the prefixes that PaintAhead finishes in stages.
 */
#include "app/render/NextScreens.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "scenes/BlockPiece.h"
#include "scenes/GameScene.h"
#include "scenes/MainScene.h"

namespace upmerge::render {
namespace {

// The texts of `world`'s shown objects, or of its hidden ones.
void AddTexts(const engine::World& world, bool shown, std::vector<engine::ui::DrawCommand>& out) {
  for (engine::GameObject* obj : world.AllObjects()) {
    if (obj->ActiveInHierarchy() != shown) continue;
    if (std::optional<engine::ui::DrawCommand> text = TextCommandOf(world, obj)) {
      out.push_back(*text);
    }
  }
}

}  // namespace

std::unique_ptr<engine::World> BuildAhead(const engine::ScreenInfo& screen,
                                          const engine::SceneBuilder& build) {
  auto world = std::make_unique<engine::World>(engine::Services{});
  world->SetScreen(screen);
  world->BuildInert(build);
  for (engine::GameObject* obj : world->AllObjects()) {
    for (engine::Component* component : obj->Components()) component->ShowAhead();
  }
  return world;
}

NextScreens::NextScreens(const engine::World& like) : screen_(like.Screen()) {}

// The first three calls each build a part and return false, so with a board found the fourth
// returns true.
bool NextScreens::Build() {
  if (!menu_) {
    menu_ = BuildAhead(screen_, scenes::BuildMainScene);
    return false;
  }
  if (!game_) {
    game_ = BuildAhead(screen_, scenes::BuildGameScene);
    return false;
  }
  // Set before the board is looked up, so a missing board ends the build instead of being retried
  // each frame.
  if (blocks_) return true;
  blocks_ = true;
  // The board's blocks are made as they are dealt: these stand for them, one for each value.
  engine::GameObject* board = game_->Find("chessBorad");
  if (!board) return true;
  game_->BuildInert([&](engine::World& w) {
    for (int k = 0; k < kBlockValuesAhead; ++k) {
      engine::GameObject* block = scenes::BuildBlockPiece(w, board, false);
      if (auto* item = block->GetComponent<BlockItem>(); item && item->numberText) {
        item->numberText->text = BlockValueAhead(k);
      }
    }
  });
  return false;
}

// Defined here, where World is complete, as the unique_ptrs need to delete it.
NextScreens::~NextScreens() = default;

std::vector<SpriteRequest> NextScreens::Sprites(const Viewport& viewport, size_t* shownFirst,
                                                size_t* menuToo) const {
  std::vector<SpriteRequest> out;
  // The second pass meets the shown sprites again; the search below drops them, so only the
  // dialogs' are appended.
  for (const bool hiddenToo : {false, true}) {
    for (const engine::World* screen : {menu_.get(), game_.get()}) {
      for (SpriteRequest& request : SpritesOf(*screen, viewport, screen->AllObjects(), hiddenToo)) {
        if (std::find(out.begin(), out.end(), request) == out.end()) {
          out.push_back(std::move(request));
        }
      }
      if (menuToo && hiddenToo && screen == menu_.get()) *menuToo = out.size();
    }
    if (shownFirst && !hiddenToo) *shownFirst = out.size();
  }
  return out;
}

// The commands point at Text components in these worlds, so they must not outlive this object.
std::vector<engine::ui::DrawCommand> NextScreens::Texts(size_t* menuToo) const {
  std::vector<engine::ui::DrawCommand> out;
  AddTexts(*game_, true, out);
  AddTexts(*menu_, true, out);
  AddTexts(*menu_, false, out);
  if (menuToo) *menuToo = out.size();
  AddTexts(*game_, false, out);
  return out;
}

}  // namespace upmerge::render
