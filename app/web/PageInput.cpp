#include "app/web/PageInput.h"

#include <emscripten/html5.h>

#include <string>

#include "app/web/PageGame.h"

namespace upmerge::web {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr unsigned short kLeftButton = 0;

PageInput& InputOf(void* user) {
  return *static_cast<PageInput*>(user);
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  const auto x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    InputOf(user).game().Point(x, y);
    return EM_FALSE;
  }
  if (e->button != kLeftButton) return EM_FALSE;
  const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  InputOf(user).game().Press(x, y, down);
  // The press keeps its default, which gives the canvas the keyboard's focus back.
  return down ? EM_FALSE : EM_TRUE;
}

// Taken touches are not turned into mouse events by the browser as well.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  InputOf(user).Touch(type, *e);
  return EM_TRUE;
}

// The game's name of a DOM key (app/common/GameKeys.h): the same but for the arrows, Enter,
// the space bar, Tab with Shift and the capital letters.
std::string GameKeyName(const EmscriptenKeyboardEvent& e) {
  const std::string key = e.key;
  if (key == "Tab") return e.shiftKey ? "Shift+Tab" : "Tab";
  if (key.rfind("Arrow", 0) == 0) return key.substr(5);
  if (key == "Enter") return "Return";
  if (key == " ") return "space";
  if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
    return std::string(1, static_cast<char>(key[0] - 'A' + 'a'));
  return key;
}

// A key the game takes is the page's no more (no scrolling, no browser shortcut). A key with
// Control, Alt or Meta stays the browser's.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* user) {
  if (e->repeat || e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;
  return InputOf(user).game().PressKey(GameKeyName(*e)) ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  InputOf(user).game().SetHidden(e->hidden != 0);
  return EM_FALSE;
}

}  // namespace

PageInput::PageInput(PageGame& game) : game_(game) {
  emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(kCanvas, this, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_FALSE, OnMouse);
  emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, OnTouch);
  emscripten_set_keydown_callback(kCanvas, this, EM_FALSE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  // The callback reports only changes, so a page opened in the background has its state read here.
  EmscriptenVisibilityChangeEvent now;
  if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS) {
    game_.SetHidden(now.hidden != 0);
  }
}

void PageInput::Touch(int type, const EmscriptenTouchEvent& event) {
  const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART;
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& t = event.touches[i];
    // The list may also hold touches that did not change in this event. If finger 7 is down and
    // finger 9 lands, 9 is skipped here; when 9 lifts, the test below drops it because its
    // identifier is not 7. Only the lift or cancellation of 7 releases the press and lets another
    // finger start one.
    if (!t.isChanged || (down && fingerDown_)) continue;
    if (!down && (!fingerDown_ || t.identifier != finger_)) continue;
    fingerDown_ = down;
    finger_ = t.identifier;
    // A cancelled touch lifts outside every widget, so it clicks nothing.
    const bool cancelled = type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    game_.Press(cancelled ? -1e6f : static_cast<float>(t.targetX),
                cancelled ? -1e6f : static_cast<float>(t.targetY), down);
  }
}

}  // namespace upmerge::web
