#include <emscripten/html5.h>

#include "app/web/PageGame.h"
#include "app/web/PageInput.h"
#ifdef UPMERGE_TEST_HOOKS
#include "app/web/TestHooks.h"
#endif

namespace {

EM_BOOL OnAnimationFrame(double nowMs, void* game) {
  return static_cast<upmerge::web::PageGame*>(game)->Frame(nowMs) ? EM_TRUE : EM_FALSE;
}

}  // namespace

// The page's program: the game and its input (and, in the test program, its test hooks) live
// as long as the page, so main leaves them behind when it returns and the animation frames
// drive the game.
int main() {
  static upmerge::web::PageGame game;
  static upmerge::web::PageInput input(game);
#ifdef UPMERGE_TEST_HOOKS
  upmerge::web::ServeTestHooks(game);
#endif
  emscripten_request_animation_frame_loop(OnAnimationFrame, &game);
  return 0;
}
