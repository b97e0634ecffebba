/*
 * Checks when a texture cache calls the maker it is given, by counting those calls in the fixture.
 * The cache draws on a software renderer over a small surface, so no window is needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/render/TextureCache.h"

namespace {

using upmerge::render::TextureCache;

struct TextureCacheTest : ::testing::Test {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  // Must stay declared after `target`, because members are initialised in declaration order and
  // the renderer draws into that surface.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  int made = 0;

  ~TextureCacheTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  std::function<SDL_Surface*()> Maker(int w) {
    return [this, w] {
      ++made;
      // A width of 0 yields null, the case of a key with nothing to draw.
      return w > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, 2, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    };
  }
};

TEST_F(TextureCacheTest, MakesEachKeyOnceWhileItIsUsed) {
  TextureCache cache(renderer, 3);
  EXPECT_EQ(cache.Get("a", Maker(4)).width, 4);
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_TRUE(cache.Get("a", Maker(4)).texture);
    cache.EndFrame();
  }
  EXPECT_EQ(made, 1);
}

TEST_F(TextureCacheTest, DropsEntriesIdleForTooManyFrames) {
  TextureCache cache(renderer, 3);
  cache.Get("idle", Maker(4));
  cache.Get("busy", Maker(4));
  // With a limit of 3, "idle" goes unused through four EndFrame calls and is dropped, while "busy"
  // is fetched in each frame and stays.
  for (int frame = 0; frame < 4; ++frame) {
    cache.Get("busy", Maker(4));
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Size(), 1u);
  cache.Get("idle", Maker(4));
  // Three makes: "idle", "busy", then "idle" again after its removal.
  EXPECT_EQ(made, 3);
}

TEST_F(TextureCacheTest, RemembersThatAKeyHasNothingToShow) {
  TextureCache cache(renderer, 3);
  EXPECT_EQ(cache.Get("empty", Maker(0)).texture, nullptr);
  EXPECT_EQ(cache.Get("empty", Maker(0)).texture, nullptr);
  EXPECT_EQ(made, 1);
}

}  // namespace
