#include "app/render/BackLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace upmerge::render {
namespace {

// A frame of the background alone would cost as much to copy from a layer as to draw.
constexpr size_t kFewest = 2;
// Boxes this close are drawn as one: fewer passes over the commands that touch them.
constexpr float kJoinGap = 8;

bool SameMap(const engine::Affine& m, const engine::Affine& n) {
  return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// Pairs each of `now` with an equal one of `before`, each of `before` taken at most once and
// in order: what was inserted or changed is not found. Marks the found ones on both sides and
// returns how many there are.
size_t MatchInOrder(const std::vector<uint64_t>& now, const std::vector<uint64_t>& before,
                    std::vector<bool>& nowFound, std::vector<bool>& beforeFound) {
  nowFound.assign(now.size(), false);
  beforeFound.assign(before.size(), false);
  size_t found = 0;
  auto from = before.begin();
  for (size_t i = 0; i < now.size(); ++i) {
    const auto at = std::find(from, before.end(), now[i]);
    if (at == before.end()) continue;
    nowFound[i] = true;
    beforeFound[static_cast<size_t>(at - before.begin())] = true;
    from = at + 1;
    ++found;
  }
  return found;
}

std::vector<bool> FoundInOrder(const std::vector<uint64_t>& now,
                               const std::vector<uint64_t>& before, size_t& found) {
  std::vector<bool> out, unused;
  found = MatchInOrder(now, before, out, unused);
  return out;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
          std::max(a.yMax, b.yMax)};
}

engine::Rect Widened(const engine::Rect& r, float by) {
  return {r.xMin - by, r.yMin - by, r.xMax + by, r.yMax + by};
}

// Adds a box to a set of boxes, joining it with those it lies over or near.
void AddJoined(std::vector<engine::Rect>& boxes, engine::Rect box) {
  for (bool joined = true; joined;) {
    joined = false;
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
      if (!Overlap(Widened(*it, kJoinGap), box)) continue;
      box = Union(box, *it);
      boxes.erase(it);
      joined = true;
      break;
    }
  }
  boxes.push_back(box);
}

// Leaves out of `layered` every command that lies over one left out before it, so that drawing
// the layered commands first and the others after shows what drawing them in order would.
// Returns whether it left out any.
bool LeaveOutCovering(std::vector<bool>& layered, const std::vector<engine::Rect>& bounds) {
  std::vector<engine::Rect> over;  // the boxes drawn over the layer so far
  bool changed = false;
  for (size_t i = 0; i < layered.size(); ++i) {
    if (layered[i]) {
      const bool covers = std::any_of(over.begin(), over.end(),
                                      [&](const engine::Rect& r) { return Overlap(r, bounds[i]); });
      if (!covers) continue;
      layered[i] = false;
      changed = true;
    }
    over.push_back(bounds[i]);
  }
  return changed;
}

// Whether the commands the layer does not show are the last ones of the frame and have just
// appeared: none of them was in the frame before, which had that many fewer. (A picture on top
// that changes, as the combo banner growing, is drawn over the layer instead.)
bool AppearsOnTop(const std::vector<bool>& layered, const std::vector<bool>& unchanged,
                  size_t before) {
  const auto first = std::find(layered.begin(), layered.end(), false);
  if (first == layered.end()) return false;
  const size_t from = static_cast<size_t>(first - layered.begin());
  for (size_t i = from; i < layered.size(); ++i) {
    if (layered[i] || unchanged[i]) return false;
  }
  return layered.size() - from + before == layered.size();
}

// Whether the frame ends in commands that the frame before lacked (`same` marks those of its
// `before` that it has, `found` of them), more of them than it has lost: a dialog that opens as
// something beneath it changes (a block that lands as the game ends), not a picture on top that
// changes (a banner that grows).
bool OpensOverChanges(const std::vector<bool>& same, size_t before, size_t found) {
  size_t top = 0;
  while (top < same.size() && !same[same.size() - 1 - top]) ++top;
  return top >= kFewest && top > before - found;
}

// Marks, beside those marked, every command but those that change in every frame, and leaves
// out again what lies over one left out.
void JoinSettled(std::vector<bool>& layered, const std::vector<bool>& restless,
                 const std::vector<engine::Rect>& bounds) {
  for (size_t i = 0; i < layered.size(); ++i) layered[i] = layered[i] || !restless[i];
  LeaveOutCovering(layered, bounds);
}

// How many times the pixels of what changed since the frame before (a title that floats) the
// pixels of what stands still over it must be, for the layer to take in everything and be drawn
// again where the changed ones are rather than draw what lies over them in every frame.
constexpr double kOverShare = 4;

double Area(const engine::Rect& r) {
  return static_cast<double>(std::max(0.0f, r.xMax - r.xMin)) * std::max(0.0f, r.yMax - r.yMin);
}

// Whether the commands of `settled` that the frame before lacked lie under much that stands
// still: commands found unchanged (`same`) that are left out of `unchanged` only because they lie
// over them, and that cover many times their pixels.
bool UnderMuchThatStands(const std::vector<bool>& settled, const std::vector<bool>& same,
                         const std::vector<bool>& unchanged,
                         const std::vector<engine::Rect>& bounds) {
  double changed = 0, over = 0;
  for (size_t i = 0; i < settled.size(); ++i) {
    if (!settled[i]) continue;
    if (!same[i]) {
      changed += Area(bounds[i]);
    } else if (!unchanged[i]) {
      over += Area(bounds[i]);
    }
  }
  return changed > 0 && over > kOverShare * changed;
}

size_t Count(const std::vector<bool>& marks) {
  return static_cast<size_t>(std::count(marks.begin(), marks.end(), true));
}

// A box in output pixels as a box in the layer's, whose origin is the view's corner.
engine::Rect InLayer(const engine::Rect& b, const Viewport& view) {
  const auto x = static_cast<float>(view.x), y = static_cast<float>(view.y);
  return {b.xMin - x, b.yMin - y, b.xMax - x, b.yMax - y};
}

// A box of the layer as whole pixels within it; empty when it lies outside.
SDL_Rect Pixels(const engine::Rect& box, int width, int height) {
  const int x0 = std::clamp(static_cast<int>(std::floor(box.xMin)), 0, width);
  const int y0 = std::clamp(static_cast<int>(std::floor(box.yMin)), 0, height);
  const int x1 = std::clamp(static_cast<int>(std::ceil(box.xMax)), 0, width);
  const int y1 = std::clamp(static_cast<int>(std::ceil(box.yMax)), 0, height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

BackLayer::~BackLayer() {
  Release();
}

void BackLayer::Release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  layer_.clear();
  layerBounds_.clear();
}

void BackLayer::Forget() {
  layer_.clear();
  layerBounds_.clear();
  last_.clear();
  lastSame_.clear();
  lastView_ = {};
  lastMap_ = {};
  drawn_ = 0;
  aheadNext_ = 0;
}

bool BackLayer::StillValid(const Frame& frame, std::vector<bool>& layered) const {
  if (layer_.empty()) return false;
  size_t found = 0;
  layered = FoundInOrder(frame.signatures, layer_, found);
  return found == layer_.size() && !LeaveOutCovering(layered, frame.bounds);
}

std::vector<bool> BackLayer::Show(const Frame& frame,
                                  const std::function<void(const std::vector<bool>&)>& compose) {
  const std::vector<uint64_t>& now = frame.signatures;
  const bool sameView = frame.view == lastView_ && SameMap(frame.toPixels, lastMap_);
  std::vector<uint64_t> before = sameView ? std::move(last_) : std::vector<uint64_t>{};
  last_ = now;
  lastView_ = frame.view;
  lastMap_ = frame.toPixels;
  drawn_ = 0;
  if (!frame.opaqueBack || now.size() < kFewest) {
    lastSame_.clear();
    Release();
    return std::vector<bool>(now.size(), false);
  }
  if (!sameView) Release();
  std::vector<bool> layered;
  const bool valid = StillValid(frame, layered);
  // What stood still since the frame before may join the layer: a dialog that has opened over a
  // moving arrow, a block that has landed. The layer takes it in when it holds more than now.
  size_t found = 0;
  const std::vector<bool> same = FoundInOrder(now, before, found);
  std::vector<bool> unchanged = same;
  LeaveOutCovering(unchanged, frame.bounds);
  std::vector<bool> settled;
  if (!layer_.empty() && found > 0 && found < now.size()) {
    settled.assign(now.size(), false);
    JoinSettled(settled, frame.restless, frame.bounds);
  }
  bool recompose = true;
  if (!settled.empty() && UnderMuchThatStands(settled, same, unchanged, frame.bounds)) {
    // What changes lies under a dialog that stands still: the layer holds it all and is drawn
    // again only in the boxes of what changed.
    layered = std::move(settled);
  } else if (!settled.empty() && !valid && OpensOverChanges(same, before.size(), found)) {
    // It joins the layer at once with the changes beneath, drawn again in their boxes, rather
    // than drawn over the layer now and into it in the next frame.
    layered = std::move(settled);
  } else if (valid && AppearsOnTop(layered, unchanged, before.size())) {
    // What appears over all the layer shows (a dialog opening over a board that stands still)
    // joins it at once, drawn over it as it stands.
    JoinSettled(layered, frame.restless, frame.bounds);
  } else if (!valid && Stepped(frame, same, settled) && Count(settled) > Count(unchanged)) {
    // What the layer held and has just changed after standing still (a picture floating a
    // pixel further) stays in it, drawn again in its boxes, while what kept changing (a bar
    // that fills) is drawn over it: the frame after need not take the first back in.
    layered = std::move(settled);
  } else if (!valid || Count(unchanged) > Count(layered)) {
    layered = std::move(unchanged);
    // Nothing of the frame before stays under the rest (a screen's first frame, a new view): all
    // of it goes into the layer, as what follows mostly stands still.
    if (!layered[0] || Count(layered) < kFewest) {
      layered.assign(now.size(), false);
      JoinSettled(layered, frame.restless, frame.bounds);
    }
  } else {
    recompose = false;  // the layer holds what it held
  }
  if (recompose && !Compose(frame, layered, compose)) {
    Release();
    return std::vector<bool>(now.size(), false);
  }
  lastSame_ = same;
  const SDL_Rect dst{frame.view.x, frame.view.y, frame.view.width, frame.view.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  return layered;
}

bool BackLayer::Stepped(const Frame& frame, const std::vector<bool>& same,
                        std::vector<bool>& settled) const {
  if (settled.empty() || lastSame_.size() != same.size()) return false;
  for (size_t i = 0; i < same.size(); ++i) settled[i] = settled[i] && (same[i] || lastSame_[i]);
  LeaveOutCovering(settled, frame.bounds);
  return settled[0];
}

bool BackLayer::MakeTexture(const Viewport& view) {
  const bool had = texture_ && width_ == view.width && height_ == view.height;
  return !had && Target(view);
}

bool BackLayer::Target(const Viewport& view) {
  if (texture_ && width_ == view.width && height_ == view.height) return true;
  Release();
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               view.width, view.height);
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  width_ = view.width;
  height_ = view.height;
  return true;
}

bool BackLayer::Compose(const Frame& frame, const std::vector<bool>& layered,
                        const std::function<void(const std::vector<bool>&)>& compose) {
  if (!Target(frame.view)) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  Redraw(frame, layered, compose);
  SDL_SetRenderTarget(renderer_, previous);
  Hold(frame, layered);
  return true;
}

void BackLayer::Hold(const Frame& frame, const std::vector<bool>& layered) {
  layer_.clear();
  layerBounds_.clear();
  for (size_t i = 0; i < layered.size(); ++i) {
    if (!layered[i]) continue;
    layer_.push_back(frame.signatures[i]);
    layerBounds_.push_back(InLayer(frame.bounds[i], frame.view));
  }
}

bool BackLayer::ComposeAhead(const Frame& frame,
                             const std::function<void(const std::vector<bool>&)>& compose,
                             const std::function<bool()>& goOn) {
  const bool sameView = frame.view == lastView_ && SameMap(frame.toPixels, lastMap_);
  if (aheadNext_ > 0 && !sameView) aheadNext_ = 0;
  if (aheadNext_ == 0) {
    layer_.clear();
    layerBounds_.clear();
    last_.clear();
    lastView_ = frame.view;
    lastMap_ = frame.toPixels;
  }
  // A frame that would get no layer gets none ahead either.
  const size_t count = frame.signatures.size();
  if (!frame.opaqueBack || count < kFewest || !Target(frame.view)) return true;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return true;
  if (aheadNext_ == 0) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  std::vector<bool> layered(count, false);
  JoinSettled(layered, frame.restless, frame.bounds);
  // The commands are drawn whole and in order, a few at a time: what a screen's first frame
  // would compose at once.
  std::vector<bool> next(count, false);
  do {
    while (aheadNext_ < count && !layered[aheadNext_]) ++aheadNext_;
    if (aheadNext_ == count) break;
    next[aheadNext_] = true;
    compose(next);
    next[aheadNext_++] = false;
  } while (goOn());
  SDL_SetRenderTarget(renderer_, previous);
  if (aheadNext_ < count) return false;
  aheadNext_ = 0;
  Hold(frame, layered);
  last_ = frame.signatures;
  return true;
}

void BackLayer::Redraw(const Frame& frame, const std::vector<bool>& layered,
                       const std::function<void(const std::vector<bool>&)>& compose) {
  const auto inLayer = [&](const engine::Rect& b) { return InLayer(b, frame.view); };
  std::vector<uint64_t> held;  // what the layer is to hold, in order
  std::vector<size_t> at;      // where each of those is in the frame
  for (size_t i = 0; i < layered.size(); ++i) {
    if (!layered[i]) continue;
    held.push_back(frame.signatures[i]);
    at.push_back(i);
  }
  std::vector<engine::Rect> boxes;
  std::vector<bool> over(layered.size(), false);
  if (layer_.empty()) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    boxes.push_back({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
  } else {
    std::vector<bool> stays, stayed;
    MatchInOrder(held, layer_, stays, stayed);
    for (size_t j = 0; j < layer_.size(); ++j) {
      if (!stayed[j]) AddJoined(boxes, layerBounds_[j]);
    }
    // A joining command that nothing else the layer is to hold lies over, but other such
    // joining commands, is drawn over the layer as it stands (a dialog opened over the board,
    // blocks put on it) once the boxes are drawn again without it: the layer then shows beneath
    // it what comes before it. The other joining ones are drawn again in their boxes (a title
    // that floats under a dim).
    std::vector<engine::Rect> under;  // the boxes of what is to be held and not drawn over
    for (size_t k = held.size(); k-- > 0;) {
      const engine::Rect box = inLayer(frame.bounds[at[k]]);
      const bool covered = std::any_of(under.begin(), under.end(),
                                       [&](const engine::Rect& r) { return Overlap(r, box); });
      if (stays[k] || covered) {
        if (!stays[k]) AddJoined(boxes, box);
        under.push_back(box);
        continue;
      }
      over[at[k]] = true;
      const SDL_Rect pixels = Pixels(box, width_, height_);
      drawn_ += static_cast<int64_t>(pixels.w) * pixels.h;
    }
  }
  std::vector<bool> redrawn(layered.size(), false);
  for (size_t i = 0; i < layered.size(); ++i) redrawn[i] = layered[i] && !over[i];
  DrawBoxes(frame, boxes, redrawn, compose);
  if (std::find(over.begin(), over.end(), true) != over.end()) compose(over);
}

void BackLayer::DrawBoxes(const Frame& frame, const std::vector<engine::Rect>& boxes,
                          const std::vector<bool>& marks,
                          const std::function<void(const std::vector<bool>&)>& compose) {
  for (const engine::Rect& box : boxes) {
    const SDL_Rect clip = Pixels(box, width_, height_);
    if (clip.w <= 0 || clip.h <= 0) continue;
    std::vector<bool> touching(marks.size(), false);
    for (size_t i = 0; i < marks.size(); ++i) {
      touching[i] = marks[i] && Overlap(InLayer(frame.bounds[i], frame.view), box);
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    compose(touching);
    drawn_ += static_cast<int64_t>(clip.w) * clip.h;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace upmerge::render
