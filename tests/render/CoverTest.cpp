#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/render/Cover.h"
#include "app/render/SpriteSurface.h"
#include "scenes/SpriteNames.h"

namespace {

using upmerge::render::Area;
using upmerge::render::Around;
using upmerge::render::Intersection;
using upmerge::render::OpaqueCore;
using upmerge::render::OpaqueCoreOf;

uint8_t AlphaAt(const SDL_Surface* s, int x, int y) {
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  return a;
}

// The opaque core of a panel or a button is all opaque and most of it; a picture whose middle
// shows through (a glow, the rays, the see-through board) has none. Fed row by row as bands
// come, or found on the surface in the cache's format, it is the same.
TEST(OpaqueCoreTest, IsAllOpaqueAndMostOfAPanelAndNothingOfASeeThroughPicture) {
  struct Case {
    const char* sprite;
    int width, height;
    double share;  // at least this part of the picture; 0: no core
  };
  for (const Case& c :
       {Case{sprites::kPanel, 676, 852, 0.8}, Case{sprites::kPanel, 120, 60, 0.5},
        Case{sprites::kButtonGreen, 408, 115, 0.5}, Case{sprites::kGlowWarm, 352, 352, 0},
        Case{sprites::kRays, 200, 200, 0}, Case{sprites::kBoard, 564, 786, 0}}) {
    SDL_Surface* rgba = upmerge::render::DrawSprite(c.sprite, c.width, c.height, nullptr);
    ASSERT_TRUE(rgba) << c.sprite;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_TRUE(argb) << c.sprite;
    const SDL_Rect core = OpaqueCoreOf(argb);
    OpaqueCore rows(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
      rows.Row(y, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, 3);
    }
    const SDL_Rect fromRows = rows.Core();
    EXPECT_EQ(fromRows.x, core.x) << c.sprite;
    EXPECT_EQ(fromRows.y, core.y) << c.sprite;
    EXPECT_EQ(fromRows.w, core.w) << c.sprite;
    EXPECT_EQ(fromRows.h, core.h) << c.sprite;
    if (c.share == 0) {
      EXPECT_EQ(Area(core), 0) << c.sprite;
    } else {
      EXPECT_GE(static_cast<double>(Area(core)), c.share * c.width * c.height) << c.sprite;
      int seeThrough = 0;
      for (int y = core.y; y < core.y + core.h; ++y) {
        for (int x = core.x; x < core.x + core.w; ++x) seeThrough += AlphaAt(argb, x, y) != 255;
      }
      EXPECT_EQ(seeThrough, 0) << c.sprite;
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(rgba);
  }
}

// A rectangle less a hole: pieces that do not meet the hole and make up the rest exactly.
TEST(AroundTest, PiecesMakeUpWhatTheHoleLeaves) {
  const SDL_Rect r{10, 20, 100, 50};
  struct Case {
    const char* name;
    SDL_Rect hole;
    size_t pieces;
  };
  for (const Case& c :
       {Case{"inside", {30, 30, 20, 10}, 4}, Case{"over the left edge", {0, 30, 20, 10}, 3},
        Case{"across", {0, 30, 200, 10}, 2}, Case{"a corner", {100, 60, 50, 50}, 2},
        Case{"apart", {200, 200, 5, 5}, 1}, Case{"all", {0, 0, 300, 300}, 0}}) {
    const std::vector<SDL_Rect> pieces = Around(r, c.hole);
    EXPECT_EQ(pieces.size(), c.pieces) << c.name;
    int64_t area = 0;
    for (const SDL_Rect& p : pieces) {
      EXPECT_EQ(Area(Intersection(p, c.hole)), 0) << c.name;
      EXPECT_EQ(Area(Intersection(p, r)), Area(p)) << c.name;
      for (const SDL_Rect& q : pieces) {
        if (&p != &q) {
          EXPECT_EQ(Area(Intersection(p, q)), 0) << c.name;
        }
      }
      area += Area(p);
    }
    EXPECT_EQ(area, Area(r) - Area(Intersection(r, c.hole))) << c.name;
  }
}

}  // namespace
