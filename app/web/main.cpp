#include <emscripten/html5.h>

#include "app/web/PageGame.h"
#include "app/web/PageInput.h"
#include "app/web/TestHooks.h"

namespace {

EM_BOOL OnAnimationFrame(double nowMs, void* game) {
  return static_cast<upmerge::web::PageGame*>(game)->Frame(nowMs) ? EM_TRUE : EM_FALSE;
}

}  // namespace

// The page's program: the game, its input and its test hooks live as long as the page, so
// main leaves them behind when it returns and the animation frames drive the game.
int main() {
  static upmerge::web::PageGame game;
  static upmerge::web::PageInput input(game);
  upmerge::web::ServeTestHooks(game);
  emscripten_request_animation_frame_loop(OnAnimationFrame, &game);
  return 0;
}
