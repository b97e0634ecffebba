/*
 * Works out which buttons a tap could press at this moment and moves a keyboard focus among them.
 * Each query takes fresh tap areas and tries points with the same hit test and click routing as a
 * real tap; Tab then uses reading order, while Escape and shortcuts use drawing order. KeyFocus
 * keeps the focused button, its ring and a short history of covered buttons as Ref handles, read
 * through Get(). Follow has to run after anything that may change the screen, because that is
 * where a lost focus finds its next button.
 */
#include "engine/ui/Focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

constexpr float kRingMargin = 10;  // how far the ring stands out of its button, each side
constexpr size_t kMostLeft = 8;

// A snapshot built anew for each query; its raw pointer is not used again after a click.
struct Tappable {
  Button* button;
  Vec2 centre;  // in canvas units
  float height;
};

// The points of a button's rectangle that the hit test tries: its centre, then near each corner.
bool Reached(const std::vector<TapArea>& areas, const TapArea& area, Button* button) {
  const Affine toCanvas = area.toLocal.Inverse();
  const Rect& r = area.rect;
  constexpr float kAt[5][2] = {
      {0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
  for (const auto& at : kAt) {
    const Vec2 local{r.xMin + r.Width() * at[0], r.yMin + r.Height() * at[1]};
    // The hit may be a child graphic such as a label: ClickTarget climbs from it to the button, so
    // the point still counts.
    if (ClickTarget(HitAmong(areas, toCanvas.Apply(local))) == button) return true;
  }
  return false;
}

// The tappable buttons in drawing order.
std::vector<Tappable> TappableInDrawingOrder(const World& world) {
  const std::vector<TapArea> areas = TapAreas(world);
  std::vector<Tappable> out;
  for (const TapArea& area : areas) {
    auto* button = area.obj->GetComponent<Button>();
    if (!button || !button->interactable || !button->IsActiveAndEnabled()) continue;
    if (!Reached(areas, area, button)) continue;
    const Affine toCanvas = area.toLocal.Inverse();
    const Rect& r = area.rect;
    const Vec2 low = toCanvas.Apply({r.xMin, r.yMin});
    const Vec2 high = toCanvas.Apply({r.xMax, r.yMax});
    // The absolute value keeps the height positive when a transform flips the button upside down.
    out.push_back({button, toCanvas.Apply({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2}),
                   std::fabs(high.y - low.y)});
  }
  return out;
}

// Reading order: rows from the top (canvas y grows upwards), a button joining the row of the
// one above it when their centres are within half the smaller height; each row from the left.
std::vector<Tappable> InReadingOrder(std::vector<Tappable> all) {
  // The sort is stable, so buttons at the same height stay in drawing order.
  std::stable_sort(all.begin(), all.end(),
                   [](const Tappable& a, const Tappable& b) { return a.centre.y > b.centre.y; });
  std::vector<int> row(all.size(), 0);
  for (size_t i = 1; i < all.size(); ++i) {
    const float apart = all[i - 1].centre.y - all[i].centre.y;
    // With heights 40 and 60 the limit is 20: centres 15 apart share a row, centres 20 apart do
    // not. Each button is compared with the one just before it, so centres at 100, 85 and 70 with
    // heights of 40 form one row.
    const bool same = apart < std::min(all[i - 1].height, all[i].height) / 2;
    row[i] = row[i - 1] + (same ? 0 : 1);
  }
  // Indices are sorted instead of the buttons, because `row` runs parallel to `all` and would no
  // longer match it if the buttons moved.
  std::vector<size_t> order(all.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (row[a] != row[b]) return row[a] < row[b];
    return all[a].centre.x < all[b].centre.x;
  });
  std::vector<Tappable> out;
  for (size_t i : order) out.push_back(all[i]);
  return out;
}

// The filter runs after the rows are built, so a button that takes no focus can still join its
// neighbours into one row.
std::vector<Tappable> FocusTargets(const World& world) {
  std::vector<Tappable> all = InReadingOrder(TappableInDrawingOrder(world));
  all.erase(std::remove_if(all.begin(), all.end(),
                           [](const Tappable& t) { return !t.button->focusTarget; }),
            all.end());
  return all;
}

// The null and active checks come first and spare the full hit test. focusTarget plays no part
// here.
bool IsTappable(const World& world, const Button* button) {
  if (!button || !button->IsActiveAndEnabled()) return false;
  for (const Tappable& t : TappableInDrawingOrder(world)) {
    if (t.button == button) return true;
  }
  return false;
}

// Up is +y because canvas y grows upwards. Next and Previous give a zero vector, for which Nearest
// finds nothing.
Vec2 Direction(FocusMove move) {
  switch (move) {
    case FocusMove::Left:
      return {-1, 0};
    case FocusMove::Right:
      return {1, 0};
    case FocusMove::Up:
      return {0, 1};
    case FocusMove::Down:
      return {0, -1};
    case FocusMove::Next:
    case FocusMove::Previous:
      break;
  }
  return {0, 0};
}

// The nearest of `targets` from `from` in direction `dir`, a sideways offset weighing twice the
// distance ahead; null when none lies that way.
Button* Nearest(const std::vector<Tappable>& targets, const Tappable& from, Vec2 dir) {
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Tappable& t : targets) {
    const Vec2 d{t.centre.x - from.centre.x, t.centre.y - from.centre.y};
    const float ahead = d.x * dir.x + d.y * dir.y;
    const float aside = std::fabs(d.x * dir.y - d.y * dir.x);
    // A candidate must lie at least 1 unit ahead and by more than a fifth of its sideways offset:
    // 50 aside, 10 ahead is rejected and 11 passes.
    if (t.button == from.button || ahead <= aside * 0.2f || ahead < 1) continue;
    // A button 100 straight ahead scores 100 and beats one 40 ahead and 40 aside, which scores
    // 120. On a tie the earlier in reading order stays.
    const float score = ahead + 2 * aside;
    if (score < bestScore) bestScore = score, best = t.button;
  }
  return best;
}

}  // namespace

// Unlike FocusTargets, this keeps the buttons whose focusTarget is off.
std::vector<Button*> TappableButtons(const World& world) {
  std::vector<Button*> out;
  for (const Tappable& t : InReadingOrder(TappableInDrawingOrder(world))) out.push_back(t.button);
  return out;
}

bool PressCancel(const World& world) {
  const std::vector<Tappable> all = TappableInDrawingOrder(world);
  // The last drawn lies on top, so the search runs backwards. It returns right after the click,
  // which may have changed the very buttons listed.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (!it->button->cancel) continue;
    it->button->OnPointerClick();
    return true;
  }
  return false;
}

bool PressShortcut(const World& world, char key) {
  // Without this check, key 0 would press a button whose shortcut is 0.
  if (key == 0) return false;
  for (const Tappable& t : TappableInDrawingOrder(world)) {
    if (t.button->shortcut != key) continue;
    t.button->OnPointerClick();
    return true;
  }
  return false;
}

KeyFocus& KeyFocus::Of(const World& world) {
  return world.State<KeyFocus>();
}

// Focused() is null while the ring is hidden, so the first move after Hide starts from an end of
// the order, although focused_ still holds the old button.
void KeyFocus::Move(World& world, FocusMove move) {
  const std::vector<Tappable> targets = FocusTargets(world);
  if (targets.empty()) {
    shown_ = true;  // the ring goes to the first button that comes
    return Focus(world, nullptr);
  }
  const auto at = std::find_if(targets.begin(), targets.end(),
                               [&](const Tappable& t) { return t.button == Focused(); });
  if (at == targets.end()) {
    shown_ = true;
    return Focus(world,
                 move == FocusMove::Previous ? targets.back().button : targets.front().button);
  }
  const auto index = static_cast<size_t>(at - targets.begin());
  const size_t count = targets.size();
  if (move == FocusMove::Next) return Focus(world, targets[(index + 1) % count].button);
  // Adding `count` first keeps the unsigned index from going below zero: from index 0 of 5, (0 + 5
  // - 1) % 5 gives 4.
  if (move == FocusMove::Previous) return Focus(world, targets[(index + count - 1) % count].button);
  if (Button* next = Nearest(targets, *at, Direction(move))) Focus(world, next);
}

// With a single target, both Next and Previous go round.
bool KeyFocus::GoesRound(const World& world, FocusMove move) const {
  if (!Focused() || (move != FocusMove::Next && move != FocusMove::Previous)) return false;
  const std::vector<Tappable> targets = FocusTargets(world);
  if (targets.empty()) return false;
  return (move == FocusMove::Next ? targets.back() : targets.front()).button == Focused();
}

bool KeyFocus::Press(World& world) {
  // The screen may have changed since the last frame, so the focus is first moved to a button that
  // can be tapped now.
  Follow(world);
  Button* button = Focused();
  if (!button) return false;
  button->OnPointerClick();
  // The click may have opened or closed a dialog; this moves the focus on at once. `button` is not
  // touched after the click, since it may be gone.
  Follow(world);
  return true;
}

// focused_ keeps its value; clearing shown_ is what makes Focused() return null.
void KeyFocus::Hide() {
  shown_ = false;
  left_.clear();
  if (GameObject* ring = ring_.Get()) ring->DestroyImmediate();
}

void KeyFocus::Follow(World& world) {
  if (!shown_) return;
  Button* focused = focused_.Get();
  if (IsTappable(world, focused)) return PlaceRing(world);
  // A button covered twice in a row is recorded once.
  if (focused && (left_.empty() || !left_.back().Is(focused))) {
    left_.push_back(focused);
    if (left_.size() > kMostLeft) left_.erase(left_.begin());
  }
  for (size_t i = left_.size(); i-- > 0;) {
    Button* again = left_[i].Get();
    if (again && again != focused && again->focusTarget && IsTappable(world, again)) {
      // Drops the entry taken and those after it: with A, B, C recorded and B tappable again, B
      // gets the focus and only A remains.
      left_.resize(i);
      return Focus(world, again);
    }
  }
  const std::vector<Tappable> targets = FocusTargets(world);
  // With no targets the focus becomes null but shown_ stays true, so a later Follow can pick up
  // the first button to appear.
  Focus(world, targets.empty() ? nullptr : targets.front().button);
}

void KeyFocus::Focus(World& world, Button* button) {
  focused_ = button;
  PlaceRing(world);
}

void KeyFocus::PlaceRing(World& world) {
  GameObject* ring = ring_.Get();
  Button* button = Focused();
  GameObject* host = button ? button->gameObject() : nullptr;
  // The ring has to be the last child to be drawn over the button's other children. The parent
  // check comes before back(), so the child list is not empty there. Follow comes here after every
  // frame, and this test spares rebuilding a ring that is already right.
  const bool inPlace = ring && host && ring->Parent() == host && host->Children().back() == ring &&
                       ring->ActiveSelf();
  if (inPlace) return;
  if (ring) ring->DestroyImmediate();
  ring_ = nullptr;
  if (!host) return;
  ring = world.CreateObject("FocusRing", host);
  ring->anchorMin = {0, 0};
  ring->anchorMax = {1, 1};
  // The anchors span the whole button and sizeDelta adds to that span, so a 100 by 40 button gets
  // a 120 by 60 ring.
  ring->sizeDelta = {2 * kRingMargin, 2 * kRingMargin};
  auto* image = ring->AddComponent<Image>();
  image->sprite = kFocusRingSprite;
  // Otherwise the ring would take taps outside the button's edge and be the object that TapNotices
  // reports.
  image->raycastTarget = false;
  ring_ = ring;
}

}  // namespace engine::ui
