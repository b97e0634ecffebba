#include "app/render/BackLayer.h"

#include <SDL.h>

#include <algorithm>

namespace upmerge::render {
namespace {

// A layer of the background alone would cost as much to copy as the background itself.
constexpr size_t kFewest = 2;

bool SameMap(const engine::Affine& m, const engine::Affine& n) {
  return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// For each of `now`, whether it is found among `before`, each of `before` taken at most once and
// in order: what was inserted or changed is not found. `found` counts the ones found.
std::vector<bool> FoundInOrder(const std::vector<uint64_t>& now,
                               const std::vector<uint64_t>& before, size_t& found) {
  std::vector<bool> out(now.size(), false);
  found = 0;
  auto from = before.begin();
  for (size_t i = 0; i < now.size(); ++i) {
    const auto at = std::find(from, before.end(), now[i]);
    if (at == before.end()) continue;
    out[i] = true;
    from = at + 1;
    ++found;
  }
  return out;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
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

size_t Count(const std::vector<bool>& marks) {
  return static_cast<size_t>(std::count(marks.begin(), marks.end(), true));
}

}  // namespace

BackLayer::~BackLayer() {
  Release();
}

void BackLayer::Release() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  layer_.clear();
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
  const bool still = sameView && now == last_;
  std::vector<uint64_t> before = sameView ? std::move(last_) : std::vector<uint64_t>{};
  last_ = now;
  lastView_ = frame.view;
  lastMap_ = frame.toPixels;
  if (!frame.opaqueBack || !sameView) {
    Release();
    return std::vector<bool>(now.size(), false);
  }
  std::vector<bool> layered;
  // A frame that stands still takes into the layer what was drawn over it.
  const bool valid = StillValid(frame, layered);
  if (!valid || (still && Count(layered) < now.size())) {
    size_t found = 0;
    layered = FoundInOrder(now, before, found);
    LeaveOutCovering(layered, frame.bounds);
    if (layered.empty() || !layered[0] || Count(layered) < kFewest ||
        !Compose(frame, layered, compose)) {
      Release();
      return std::vector<bool>(now.size(), false);
    }
  }
  const SDL_Rect dst{frame.view.x, frame.view.y, frame.view.width, frame.view.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  return layered;
}

bool BackLayer::Compose(const Frame& frame, const std::vector<bool>& layered,
                        const std::function<void(const std::vector<bool>&)>& compose) {
  const Viewport& view = frame.view;
  if (!texture_ || width_ != view.width || height_ != view.height) {
    Release();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 view.width, view.height);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    width_ = view.width;
    height_ = view.height;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  compose(layered);
  SDL_SetRenderTarget(renderer_, previous);
  layer_.clear();
  for (size_t i = 0; i < layered.size(); ++i) {
    if (layered[i]) layer_.push_back(frame.signatures[i]);
  }
  return true;
}

}  // namespace upmerge::render
