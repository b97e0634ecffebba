/*
 * Exercises the texture cache on a software renderer that draws into an 8x8 surface in memory, so
 * no window is needed. Tests hand the cache makers that count their calls, which tells a stored
 * entry from one made again. The last test compares textures by copying them to the target and
 * reading its bytes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/render/Shapes.h"
#include "app/render/SpriteSurface.h"
#include "app/render/TextureCache.h"

namespace {

using upmerge::render::CachedTexture;
using upmerge::render::Painter;
using upmerge::render::TextureCache;

struct TextureCacheTest : ::testing::Test {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  int made = 0;

  // The renderer draws into the target, so it goes first. Caches are locals of the test bodies and
  // are gone before either.
  ~TextureCacheTest() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  // The texture's pixels as they land on the 8x8 target, copied unblended.
  std::vector<uint8_t> PixelsOf(const CachedTexture& texture) {
    // Without this, a clear or half-clear pixel would mix with the cleared target and its own
    // alpha would be lost.
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture.texture, nullptr, nullptr);
    const auto* bytes = static_cast<const uint8_t*>(target->pixels);
    return {bytes, bytes + target->pitch * target->h};
  }
  std::function<SDL_Surface*()> Maker(int w) {
    return [this, w] {
      // Counted before the width is looked at, so a maker that returns null for width 0 counts as
      // a call too.
      ++made;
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
  // Four frames end without a use of "idle", one more than the limit of 3, while "busy" is renewed
  // in each.
  for (int frame = 0; frame < 4; ++frame) {
    cache.Get("busy", Maker(4));
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Size(), 1u);
  cache.Get("idle", Maker(4));
  // One call each for "idle" and "busy", then a third because "idle" was dropped.
  EXPECT_EQ(made, 3);
}

TEST_F(TextureCacheTest, RemembersThatAKeyHasNothingToShow) {
  TextureCache cache(renderer, 3);
  EXPECT_EQ(cache.Get("empty", Maker(0)).texture, nullptr);
  EXPECT_EQ(cache.Get("empty", Maker(0)).texture, nullptr);
  // A null result that was not stored would run the maker again and give 2.
  EXPECT_EQ(made, 1);
}

// A sprite painted ahead reaches its texture band by band; the texture must be the one made from
// the whole painting at once, and know as it does whether every pixel is covered.
TEST_F(TextureCacheTest, ATextureFilledByBandsIsTheOneMadeWhole) {
  namespace shapes = upmerge::render::shapes;
  for (const float radius : {0.0f, 3.0f}) {  // covers every pixel; leaves the corners clear
    Painter painting(8, 8);
    painting.Fill(shapes::RoundRect(0, 0, 8, 8, radius),
                  shapes::VerticalGradient(0, {1, 0.2f, 0.1f, 1}, 8, {0.1f, 0.3f, 1, 1}));
    TextureCache cache(renderer, 3);
    const CachedTexture& whole =
        cache.Get("whole", [&] { return upmerge::render::ToSurface(painting); });
    upmerge::render::TextureBands bands(renderer);
    bands.Start(8, 8);
    const std::vector<uint8_t> rgba = painting.ToRgba();
    // Uneven bands of 1, 4 and 3 rows, in order, cover all 8; the gradient makes a band put at the
    // wrong height visible.
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 5}, {5, 8}}) {
      bands.Rows(from, to, rgba.data() + from * 8 * 4);
    }
    const CachedTexture filled = bands.Take();
    ASSERT_TRUE(filled.texture) << radius;
    EXPECT_EQ(filled.opaque, whole.opaque) << radius;
    EXPECT_EQ(filled.opaque, radius == 0) << radius;
    EXPECT_EQ(PixelsOf(filled), PixelsOf(whole)) << radius;
    cache.Adopt("filled", filled);  // the cache frees it
    EXPECT_TRUE(cache.Has("filled"));
  }
}

}  // namespace
