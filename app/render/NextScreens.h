#pragma once

#include <memory>
#include <vector>

#include "app/render/Letterbox.h"
#include "app/render/PaintAhead.h"
#include "engine/ui/DrawList.h"

namespace engine {
class World;
}

namespace upmerge::render {

// The screens that follow the loading screen, each built inert (none of its components runs) in
// a world of its own shaped like a given world's screen: the main menu and the game screen with
// their dialogs, and on the game screen's board a block for each value of a usual game. What
// they draw can so be painted and set before they first show.
// A screen built inert in a world of its own shaped like `screen`, its labels showing what its
// first run would put in them (their words, the counts the game holds).
std::unique_ptr<engine::World> BuildAhead(const engine::ScreenInfo& screen,
                                          const engine::SceneBuilder& build);

class NextScreens {
 public:
  explicit NextScreens(const engine::World& like);
  ~NextScreens();
  NextScreens(const NextScreens&) = delete;
  NextScreens& operator=(const NextScreens&) = delete;

  // Builds the next of its parts (the menu, the game screen, the blocks on its board), each a
  // good part of a frame's work on a phone; whether all are built. Call until it says so.
  bool Build();
  // Their sprites at their sizes in `viewport`, each once: first the `*shownFirst` that they
  // show as they open (the block faces among them), then those of their dialogs, the menu's
  // first (the first `*menuToo` in all).
  std::vector<SpriteRequest> Sprites(const Viewport& viewport, size_t* shownFirst = nullptr,
                                     size_t* menuToo = nullptr) const;
  // Their texts as they are drawn: first those they show as they open (the block values among
  // them), then those of their dialogs, the menu's first (the first `*menuToo` in all).
  std::vector<engine::ui::DrawCommand> Texts(size_t* menuToo = nullptr) const;
  // The menu built inert, once Build has built it.
  const engine::World& Menu() const { return *menu_; }

 private:
  engine::ScreenInfo screen_;
  std::unique_ptr<engine::World> menu_;
  std::unique_ptr<engine::World> game_;
  bool blocks_ = false;
};

}  // namespace upmerge::render
