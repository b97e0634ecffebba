#pragma once

#include <algorithm>
#include <cstdint>

namespace upmerge::web {

// How long the page's frames take in the program: the game's frame and its drawing, from the
// animation-frame callback's start to its end.
struct FrameStats {
  int64_t frames = 0;
  int64_t drawn = 0;  // frames that drew (the others looked as the one shown)
  double totalMs = 0;
  double longestMs = 0;

  void Add(double ms, bool drew) {
    ++frames;
    drawn += drew ? 1 : 0;
    totalMs += ms;
    longestMs = std::max(longestMs, ms);
  }
};

}  // namespace upmerge::web
