/*
 * Checks sprites drawn by name and the colours of block values through the pixels and numbers the
 * painting calls give back. One list of names feeds both the test that each name is known and
 * leaves visible pixels and the test that painting in bands yields the bytes of the whole
 * painting. A counting wrapper around the font shows when texts are written relative to bands. The
 * remaining tests cover unknown names, degenerate sizes and the gaps between block colours.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/render/BandedPaint.h"
#include "app/render/BlockPalette.h"
#include "app/render/Font.h"
#include "app/render/SpriteSurface.h"
#include "app/render/Sprites.h"
#include "scenes/SpriteNames.h"

namespace {

using upmerge::render::DrawSprite;
using upmerge::render::IsKnownSprite;

// Every name the screens use.
std::vector<std::string> CatalogueNames() {
  std::vector<std::string> names{sprites::kBackground,    sprites::kPanel,
                                 sprites::kPanelInset,    sprites::kBoard,
                                 sprites::kRoad,          sprites::kRoadHighlight,
                                 sprites::kRoadHint,      sprites::kDim,
                                 sprites::kButtonGreen,   sprites::kButtonBlue,
                                 sprites::kButtonOrange,  sprites::kButtonRed,
                                 sprites::kButtonGrey,    sprites::kButtonRound,
                                 sprites::kIconDiamond,   sprites::kIconHammer,
                                 sprites::kIconChange,    sprites::kIconCrown,
                                 sprites::kIconGear,      sprites::kIconSound,
                                 sprites::kIconVibration, sprites::kIconBack,
                                 sprites::kIconRestart,   sprites::kIconPlus,
                                 sprites::kIconCalendar,  sprites::kIconQuest,
                                 sprites::kIconVideo,     sprites::kIconCheck,
                                 sprites::kIconArrow,     sprites::kIconStar,
                                 sprites::kGlow,          sprites::kGlowWarm,
                                 sprites::kSelectFrame,   sprites::kSwitchOn,
                                 sprites::kSwitchOff,     sprites::kProgressBack,
                                 sprites::kProgressFill,  sprites::kMultiplierScale,
                                 sprites::kComboCaption};
  // Runs five past the face count, so the tests also require names beyond it to be known and to
  // paint.
  for (int k = 0; k < sprites::kBlockFaceCount + 5; ++k) names.push_back(sprites::BlockFace(k));
  for (int i = 0; i < sprites::kHammerHitFrames; ++i) names.push_back(sprites::HammerHitFrame(i));
  for (int i = 0; i < sprites::kStarFrames; ++i) names.push_back(sprites::StarFrame(i));
  for (int d = 0; d < 10; ++d) names.push_back(sprites::ComboDigit(d));
  return names;
}

// Pixels more opaque than `alpha` (0..255).
int PixelsAbove(SDL_Surface* s, int alpha) {
  int n = 0;
  for (int y = 0; y < s->h; ++y) {
    // Rows are stepped by pitch because a surface may pad them; the 4-byte step and the Uint32
    // read hold only for 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + 4 * x), s->format, &r, &g, &b, &a);
      n += a > alpha ? 1 : 0;
    }
  }
  return n;
}

TEST(SpritesTest, EveryCatalogueNameHasItsOwnPainterAndDrawsSomething) {
  std::string error;
  auto font = upmerge::render::Font::OpenDefault(error);
  ASSERT_TRUE(font) << error;
  for (const std::string& name : CatalogueNames()) {
    EXPECT_TRUE(IsKnownSprite(name)) << name;
    SDL_Surface* s = DrawSprite(name, 96, 64, font.get());
    ASSERT_TRUE(s) << name;
    EXPECT_EQ(s->w, 96);
    EXPECT_EQ(s->h, 64);
    EXPECT_GT(PixelsAbove(s, 0), 0) << name;
    SDL_FreeSurface(s);
  }
}

// Painting ahead spreads a sprite over frames in bands of rows, holding one band at a time: the
// bytes handed on band by band must give exactly the pixels of one painting, written parts
// included.
TEST(SpritesTest, ASpritePaintedInBandsIsPixelForPixelItsWholePainting) {
  std::string error;
  auto font = upmerge::render::Font::OpenDefault(error);
  ASSERT_TRUE(font) << error;
  upmerge::render::BandedPaint banded;
  for (const std::string& name : CatalogueNames()) {
    const upmerge::render::SpriteRequest request{name, 200, 300};
    bool painted = false;
    // Prefilled with 7 so that a row no band hands on stands out as wrong bytes instead of passing
    // for transparent zeros.
    std::vector<uint8_t> handed(200 * 300 * 4, 7);
    const auto rows = [&](int from, int to, const uint8_t* rgba) {
      // The source pointer starts at the band's own first row, so only the destination is offset:
      // rows 10 to 20 put 8000 bytes at offset 8000.
      std::copy(rgba, rgba + (to - from) * 200 * 4, handed.begin() + from * 200 * 4);
    };
    int calls = 0;
    // No time at all: each call after the first paints the fewest rows.
    while (!painted && calls < 1000) {
      painted = banded.Paint(request, {}, font.get(), 0, rows);
      ++calls;
    }
    ASSERT_TRUE(painted) << name;
    // Proves the work was really split; a single call that painted everything would pass the byte
    // comparison too.
    EXPECT_GT(calls, 10) << name;
    const upmerge::render::Painter whole = upmerge::render::PaintSprite(name, 200, 300, font.get());
    EXPECT_EQ(handed, whole.ToRgba()) << name;
  }
}

// Counts what a lettering is asked to write or measure.
class CountingLettering : public upmerge::render::Lettering {
 public:
  explicit CountingLettering(upmerge::render::Lettering* font) : font_(font) {}
  upmerge::render::TextMask Write(const std::string& text,
                                  const upmerge::render::TextStyle& style) override {
    // Shares one counter with Width, so writing and measuring weigh alike; the real result is
    // passed back, so the sprite gets its usual lettering.
    ++asked;
    return font_->Write(text, style);
  }
  int Width(const std::string& text, const upmerge::render::TextStyle& style) override {
    ++asked;
    return font_->Width(text, style);
  }
  int asked = 0;

 private:
  upmerge::render::Lettering* font_;
};

// The texts a sprite carries cost more than its bands' pixels: with no time to spare, a call
// writes one of them and no band, until all are written; the bands then write none again.
TEST(SpritesTest, ASpritesTextsAreWrittenOneACallBeforeItsFirstBand) {
  std::string error;
  auto font = upmerge::render::Font::OpenDefault(error);
  ASSERT_TRUE(font) << error;
  CountingLettering counting(font.get());
  upmerge::render::BandedPaint banded;
  const upmerge::render::SpriteRequest request{sprites::kMultiplierScale, 556, 78};
  int bandedRows = 0;
  const auto rows = [&](int from, int to, const uint8_t*) { bandedRows += to - from; };
  std::vector<int> askedBeforeBands;
  while (bandedRows == 0 && askedBeforeBands.size() < 100) {
    banded.Paint(request, {}, &counting, 0, rows);
    // A call that hands on rows ends the loop unrecorded, so the list holds only the counts after
    // calls that gave no band.
    if (bandedRows == 0) askedBeforeBands.push_back(counting.asked);
  }
  ASSERT_GT(askedBeforeBands.size(), 5u);
  for (size_t i = 0; i < askedBeforeBands.size(); ++i) {
    // The counts must run 1, 2, 3 and so on; a call that made two requests, or none, would break
    // the run.
    EXPECT_EQ(askedBeforeBands[i], static_cast<int>(i) + 1);
  }
  // Taken after the call that gave the first band, so a text asked for by a later band shows up as
  // a difference.
  const int asked = counting.asked;
  while (!banded.Paint(request, {}, &counting, 0, rows)) {
  }
  EXPECT_EQ(bandedRows, 78);
  EXPECT_EQ(counting.asked, asked);
}

TEST(SpritesTest, UnknownNamesAndOutOfRangeFramesFallBackToAPlainPanel) {
  // Some of these names sit just past a valid run, such as digit 10 after 0 to 9. With a null
  // font, the fallback has to paint without lettering.
  for (const char* name : {"no/such", "", "fx/hammer/8", "combo/digit/10", "block/x", "block/"}) {
    EXPECT_FALSE(IsKnownSprite(name)) << name;
    SDL_Surface* s = DrawSprite(name, 40, 40, nullptr);
    ASSERT_TRUE(s);
    EXPECT_GT(PixelsAbove(s, 128), 40 * 40 / 2) << name;
    SDL_FreeSurface(s);
  }
}

TEST(SpritesTest, TinyAndDegenerateSizesStillGiveASurface) {
  for (auto [w, h] : {std::pair{1, 1}, {0, 0}, {3, 200}, {200, 3}}) {
    SDL_Surface* s = DrawSprite(sprites::kPanel, w, h, nullptr);
    ASSERT_TRUE(s);
    EXPECT_GE(s->w, 1);
    SDL_FreeSurface(s);
  }
}

// Straight-line distance in RGB, ignoring alpha; a difference of 0.1 in all three channels gives
// about 0.17.
float Distance(engine::Color a, engine::Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

// Two faces of the forty tell apart by colour, or by ornament when their colours are near.
TEST(BlockPaletteTest, FortyDistinctLooksThenTheyRepeat) {
  using upmerge::render::BlockLookFor;
  for (int i = 0; i < upmerge::render::kBlockLooks; ++i) {
    for (int j = i + 1; j < upmerge::render::kBlockLooks; ++j) {
      const auto a = BlockLookFor(i), b = BlockLookFor(j);
      const float d = Distance(a.colour, b.colour);
      // Looks of the same tier need a distance over 0.12; with different tiers anything over 0.04
      // will do, so 0.08 passes only when the tiers differ.
      EXPECT_TRUE(d > 0.12f || (a.tier != b.tier && d > 0.04f)) << i << " vs " << j;
    }
    // The last i is compared with look kBlockLooks, the first of the next round, so the wrap keeps
    // the same gap.
    EXPECT_GT(Distance(BlockLookFor(i).colour, BlockLookFor(i + 1).colour), 0.25f)
        << "neighbouring values " << i;
  }
  // With forty looks, 43 is 40 + 3: the colour of look 3, one full cycle on.
  EXPECT_EQ(BlockLookFor(43).colour, BlockLookFor(3).colour);
  EXPECT_EQ(BlockLookFor(43).cycle, 1);
}

}  // namespace
