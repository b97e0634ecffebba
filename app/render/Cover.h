#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Surface;

// What an opaque picture covers, in whole pixels: a software renderer need not draw what a
// picture drawn later in the same frame hides, and copies a picture's opaque middle without
// blending it.
namespace upmerge::render {

// A large rectangle of a picture's pixels that are all fully opaque, grown row by row from its
// middle: fed the picture's rows (4 bytes a pixel, in any order), it keeps each one's opaque run
// through the middle column. Empty when the middle pixel is see-through.
class OpaqueCore {
 public:
  OpaqueCore(int width, int height);
  // Row `y`: `pixels` of `width` pixels whose alpha is byte `alphaByte` of each.
  void Row(int y, const uint8_t* pixels, int alphaByte);
  SDL_Rect Core() const;

 private:
  struct Run {
    int from = 0, to = 0;  // [from, to), empty if none
  };
  Run At(int y) const;
  int width_;
  std::vector<Run> runs_;
};

// The opaque core of a surface of 32-bit pixels (the cache's format).
SDL_Rect OpaqueCoreOf(const SDL_Surface* surface);

bool IsEmpty(const SDL_Rect& r);
int64_t Area(const SDL_Rect& r);
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b);
// Whether `outer` holds every pixel of `inner`.
bool Holds(const SDL_Rect& outer, const SDL_Rect& inner);
// `r` without `hole`: up to four rectangles; none when the hole holds it, `r` when they do not
// meet.
std::vector<SDL_Rect> Around(const SDL_Rect& r, const SDL_Rect& hole);

}  // namespace upmerge::render
