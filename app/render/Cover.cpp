/*
 * Finds a large fully opaque rectangle in a picture and does the rectangle arithmetic needed to
 * leave hidden pixels undrawn. Rows are only recorded as they are fed; the rectangle is grown from
 * them when asked for, so all rows must be in by then. A row not fed counts as see-through and
 * stops the growth there.
 */
#include "app/render/Cover.h"

#include <SDL.h>

#include <algorithm>

namespace upmerge::render {
OpaqueCore::OpaqueCore(int width, int height)
    : width_(std::max(width, 0)), runs_(static_cast<size_t>(std::max(height, 0))) {}

void OpaqueCore::Row(int y, const uint8_t* pixels, int alphaByte) {
  const int mx = width_ / 2;
  if (y < 0 || static_cast<size_t>(y) >= runs_.size() || width_ == 0) return;
  const auto opaque = [&](int x) { return pixels[4 * x + alphaByte] == 255; };
  // Every run stored holds the middle column, so the runs of neighbouring opaque rows always
  // overlap.
  if (!opaque(mx)) return;
  Run run{mx, mx + 1};
  while (run.from > 0 && opaque(run.from - 1)) --run.from;
  while (run.to < width_ && opaque(run.to)) ++run.to;
  runs_[static_cast<size_t>(y)] = run;
}

// Rows outside the picture give an empty run, which ends the growth at its edges.
OpaqueCore::Run OpaqueCore::At(int y) const {
  return y >= 0 && static_cast<size_t>(y) < runs_.size() ? runs_[static_cast<size_t>(y)] : Run{};
}

SDL_Rect OpaqueCore::Core() const {
  int top = static_cast<int>(runs_.size()) / 2, bottom = top + 1;  // rows [top, bottom)
  Run run = At(top);
  if (run.to <= run.from) return {};
  SDL_Rect best{run.from, top, run.to - run.from, 1};
  // Takes the row above or below, whichever keeps the wider span, while either keeps any.
  for (;;) {
    const Run up = At(top - 1), down = At(bottom);
    const Run withUp{std::max(run.from, up.from), std::min(run.to, up.to)};
    const Run withDown{std::max(run.from, down.from), std::min(run.to, down.to)};
    const int wUp = withUp.to - withUp.from, wDown = withDown.to - withDown.from;
    if (wUp <= 0 && wDown <= 0) break;
    if (wUp >= wDown) {
      run = withUp;
      --top;
    } else {
      run = withDown;
      ++bottom;
    }
    const SDL_Rect r{run.from, top, run.to - run.from, bottom - top};
    // The span only narrows as rows join, so the last rectangle need not be the largest: runs 10,
    // 10 and 2 wide give areas 10, 20, then 6, and 20 is kept.
    if (Area(r) > Area(best)) best = r;
  }
  return best;
}

SDL_Rect OpaqueCoreOf(const SDL_Surface* s) {
  if (!s || SDL_MUSTLOCK(s) || s->format->BytesPerPixel != 4 || s->format->Amask == 0) return {};
  // The byte of a 32-bit pixel that holds its alpha, as the pixel lies in memory.
  const int alphaByte =
      SDL_BYTEORDER == SDL_LIL_ENDIAN ? (s->format->Ashift / 8) : 3 - s->format->Ashift / 8;
  OpaqueCore core(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    // Steps by the pitch, as rows may be padded beyond their pixels.
    core.Row(y, static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
             alphaByte);
  }
  return core.Core();
}

bool IsEmpty(const SDL_Rect& r) {
  return SDL_RectEmpty(&r);
}

int64_t Area(const SDL_Rect& r) {
  // Widened before multiplying, so that large sides do not overflow an int.
  return IsEmpty(r) ? 0 : static_cast<int64_t>(r.w) * r.h;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect{};
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return !IsEmpty(outer) && inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

// The pieces never overlap: those above and below take the full width, the side ones only the
// hole's height. A 10x10 rectangle with a 2x2 hole at (4, 4) gives 40 + 40 + 8 + 8 = 96 pixels.
std::vector<SDL_Rect> Around(const SDL_Rect& r, const SDL_Rect& hole) {
  const SDL_Rect h = Intersection(r, hole);
  if (IsEmpty(r)) return {};
  if (IsEmpty(h)) return {r};
  std::vector<SDL_Rect> out;
  const auto add = [&](SDL_Rect piece) {
    if (!IsEmpty(piece)) out.push_back(piece);
  };
  add({r.x, r.y, r.w, h.y - r.y});                      // above
  add({r.x, h.y + h.h, r.w, r.y + r.h - (h.y + h.h)});  // below
  add({r.x, h.y, h.x - r.x, h.h});                      // left
  add({h.x + h.w, h.y, r.x + r.w - (h.x + h.w), h.h});  // right
  return out;
}

}  // namespace upmerge::render
