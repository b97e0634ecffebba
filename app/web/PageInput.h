#pragma once

struct EmscriptenTouchEvent;

namespace upmerge::web {

class PageGame;

// Hands the page's events to the game from construction on: mouse presses, moves, touches and
// keys on the canvas, and the page's visibility. One finger at a time: the first down owns the
// gesture until it lifts.
class PageInput {
 public:
  explicit PageInput(PageGame& game);
  PageInput(const PageInput&) = delete;
  PageInput& operator=(const PageInput&) = delete;

  PageGame& game() { return game_; }
  void Touch(int type, const EmscriptenTouchEvent& event);

 private:
  PageGame& game_;
  bool fingerDown_ = false;
  long finger_ = 0;
};

}  // namespace upmerge::web
