#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/render/Font.h"
#include "app/render/Offscreen.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "scenes/SpriteNames.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using upmerge::render::OffscreenRenderer;
using upmerge::render::Renderer;
using Pixels = std::vector<uint32_t>;

// A small screen of what frames hold, over an opaque background: pictures in rows that a
// moving picture passes under and over, outlined labels, a turned picture, a tilted labelled one
// that floats by fractions of a pixel, a bar that fills and a dim cover.
struct Screen {
  GameObject* under = nullptr;  // drawn before the row it crosses
  GameObject* over = nullptr;   // drawn after it
  GameObject* spinner = nullptr;
  GameObject* rays = nullptr;    // copied from a painting turned ahead
  GameObject* tilted = nullptr;  // copied from a copy turned once
  engine::Text* label = nullptr;
  engine::Image* bar = nullptr;
  GameObject* cover = nullptr;
};

GameObject* Put(engine::World& w, GameObject* parent, const std::string& sprite, engine::Vec3 at,
                engine::Vec2 size) {
  GameObject* obj = w.CreateObject(sprite, parent);
  obj->localPosition = at;
  obj->sizeDelta = size;
  obj->AddComponent<engine::Image>()->sprite = sprite;
  return obj;
}

engine::Text* Write(engine::World& w, GameObject* parent, const std::string& words) {
  GameObject* obj = w.CreateObject("label", parent);
  obj->anchorMin = {0, 0};
  obj->anchorMax = {1, 1};
  auto* text = obj->AddComponent<engine::Text>();
  text->text = words;
  text->fontSize = 22;
  text->bold = true;
  obj->AddComponent<engine::Outline>()->effectColor = {0, 0, 0, 0.6f};
  return text;
}

Screen Build(engine::World& w) {
  Screen s;
  GameObject* back = Put(w, nullptr, sprites::kBackground, {}, {200, 300});
  s.under = Put(w, back, sprites::BlockFace(3), {-80, 90, 0}, {44, 44});
  for (int i = 0; i < 4; ++i) {
    GameObject* block =
        Put(w, back, sprites::BlockFace(i), {-60.0f + 40 * static_cast<float>(i), 90, 0}, {38, 38});
    Write(w, block, std::to_string(2 << i));
  }
  s.over = Put(w, back, sprites::kButtonGreen, {-80, 40, 0}, {50, 30});
  s.label = Write(w, s.over, "Go");
  Put(w, back, sprites::kPanel, {0, 40, 0}, {120, 40});
  s.spinner = Put(w, back, sprites::kIconStar, {50, -40, 0}, {50, 50});
  s.rays = Put(w, back, sprites::kRays, {40, 100, 0}, {90, 90});
  s.tilted = Put(w, back, sprites::WordmarkTile(2), {-50, -60, 0}, {40, 40});
  s.tilted->localEulerAngles = {0, 0, -5};
  Write(w, s.tilted, "m");
  GameObject* bar = Put(w, back, sprites::kProgressFill, {0, -110, 0}, {160, 20});
  s.bar = bar->GetComponent<engine::Image>();
  s.bar->fillMethod = engine::FillMethod::Horizontal;
  s.bar->fillAmount = 0;
  s.cover = Put(w, back, sprites::kDim, {0, 0, 0}, {200, 300});
  s.cover->SetActive(false);
  return s;
}

// Frame `i` of a run in which things move, turn, fill, change their words, show and hide.
void Step(Screen& s, int i) {
  s.under->localPosition.x += 9;
  if (i % 3 == 0) s.over->localPosition.x += 13;
  s.spinner->localEulerAngles.z = static_cast<float>(i % 5) * 20;
  s.rays->localEulerAngles.z = static_cast<float>(i) * 7.4f;
  s.tilted->localPosition.y += 0.3f;
  s.bar->fillAmount = static_cast<float>(i) / 30;
  if (i % 4 == 0) s.label->text = i % 8 == 0 ? "Go" : "Stop";
  s.cover->SetActive(i >= 18 && i < 21);
}

// How many pixels of two frames differ by more than a little in a colour.
int FarPixels(const Pixels& one, const Pixels& other) {
  EXPECT_EQ(one.size(), other.size());
  int far = 0;
  for (size_t p = 0; p < one.size() && p < other.size(); ++p) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>((one[p] >> shift) & 0xff);
      const int b = static_cast<int>((other[p] >> shift) & 0xff);
      if (std::abs(a - b) > 40) {
        ++far;
        break;
      }
    }
  }
  return far;
}

class FastPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    font_ = upmerge::render::Font::OpenDefault(error);
    ASSERT_TRUE(font_) << error;
    tw_->SetScreen({200, 300, {0, 0, 200, 300}});
    screen_ = Build(*tw_);
  }
  Pixels Frame(OffscreenRenderer& renderer) { return Read(renderer.Render(*tw_, error_)); }
  Pixels Frame(OffscreenRenderer& renderer, const upmerge::render::WindowView& window) {
    return Read(renderer.Render(*tw_, window, error_));
  }
  Pixels Read(SDL_Surface* surface) {
    EXPECT_TRUE(surface) << error_;
    Pixels out;
    if (!surface) return out;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      out.insert(out.end(), row, row + surface->w);
    }
    return out;
  }
  // A first frame: nothing of it can come from a layer.
  Pixels Fresh(Renderer::Path path) {
    OffscreenRenderer renderer(font_.get(), path);
    return Frame(renderer);
  }

  testing_support::TestWorld tw_;
  std::unique_ptr<upmerge::render::Font> font_;
  Screen screen_;
  std::string error_;
};

TEST_F(FastPathTest, FramesShownThroughTheLayerLookExactlyAsFreshlyDrawnOnes) {
  OffscreenRenderer kept(font_.get());
  int layeredFrames = 0;
  for (int i = 0; i < 30; ++i) {
    Step(screen_, i);
    const Pixels shown = Frame(kept);
    layeredFrames += kept.renderer()->LayeredCommands() > 0 ? 1 : 0;
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
  EXPECT_GT(layeredFrames, 20);
}

TEST_F(FastPathTest, AStillFrameIsCopiedWholeFromTheLayer) {
  OffscreenRenderer kept(font_.get());
  Frame(kept);
  Frame(kept);
  const size_t still = kept.renderer()->LayeredCommands();
  EXPECT_GE(still, 10u);
  screen_.under->localPosition.x += 5;
  Frame(kept);
  EXPECT_LT(kept.renderer()->LayeredCommands(), still);
  EXPECT_GT(kept.renderer()->LayeredCommands(), 0u);
}

// Frames of play over the screen: a picture flies and lands, pictures are put in the middle of
// the frame's order (blocks put on a board), one of them beneath a later picture, a button turns
// into another picture with other words (a merge), a banner grows over the row and stands at a
// scale while a picture passes under it, and a dialog opens over everything while something
// beneath it turns.
TEST_F(FastPathTest, PartlyRedrawnLayersLookExactlyAsFreshlyDrawnFrames) {
  GameObject* back = screen_.under->Parent();
  GameObject* put[] = {
      Put(*tw_, back->Children()[2], sprites::BlockFace(6), {0, -150, 0}, {30, 30}),
      Put(*tw_, back->Children()[1], sprites::BlockFace(7), {20, -45, 0}, {30, 30})};
  Write(*tw_, put[0], "128");
  GameObject* banner = Put(*tw_, back, sprites::kPanel, {0, 90, 0}, {140, 40});
  Write(*tw_, banner, "Combo 6");
  banner->SetActive(false);
  GameObject* dialog = Put(*tw_, back, sprites::kDim, {}, {200, 300});
  Write(*tw_, Put(*tw_, dialog, sprites::kPanel, {0, 0, 0}, {150, 90}), "Again?");
  dialog->SetActive(false);
  OffscreenRenderer kept(font_.get());
  int partly = 0;
  for (int i = 0; i < 40; ++i) {
    if (i < 6) screen_.under->localPosition.y -= 10;
    for (GameObject* block : put) block->SetActive(i >= 7);
    if (i == 10) {
      screen_.over->GetComponent<engine::Image>()->sprite = sprites::BlockFace(5);
      screen_.label->text = "64";
    }
    banner->SetActive(i >= 14 && i < 30);
    const float grow = static_cast<float>(i - 14) * 0.25f;
    const float scale = i < 20 ? grow : 1.2f;
    banner->localScale = {scale, scale, 1};
    if (i >= 18 && i < 28) screen_.under->localPosition.x += 6;
    dialog->SetActive(i >= 30);
    if (i == 34) screen_.spinner->localEulerAngles.z = 30;
    const Pixels shown = Frame(kept);
    const int64_t drawn = kept.renderer()->LayerPixelsDrawn();
    partly += drawn > 0 && drawn < 200 * 300 / 4 ? 1 : 0;
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
  EXPECT_GE(partly, 5);
}

// A dialog with turning rays opens over a screen that stands still: the rays and what lies over
// them stay out of the layer, so that the frames after the opening draw nothing of it again.
TEST_F(FastPathTest, TurningRaysOverAnOpenedDialogLeaveTheLayerAsComposed) {
  GameObject* back = screen_.under->Parent();
  GameObject* dialog = Put(*tw_, back, sprites::kDim, {}, {200, 300});
  Put(*tw_, dialog, sprites::kPanel, {0, 0, 0}, {150, 150});
  GameObject* rays = Put(*tw_, dialog, sprites::kRays, {0, 20, 0}, {100, 100});
  Write(*tw_, Put(*tw_, dialog, sprites::BlockFace(4), {0, 20, 0}, {40, 40}), "32");
  Write(*tw_, Put(*tw_, dialog, sprites::kButtonGreen, {0, -50, 0}, {90, 30}), "Claim");
  dialog->SetActive(false);
  OffscreenRenderer kept(font_.get());
  for (int i = 0; i < 3; ++i) Frame(kept);  // the screen settled in the layer, its rays too
  dialog->SetActive(true);
  for (int i = 0; i < 8; ++i) {
    rays->localEulerAngles.z = static_cast<float>(i) * 9;
    const Pixels shown = Frame(kept);
    if (i > 0) {
      EXPECT_EQ(kept.renderer()->LayerPixelsDrawn(), 0) << "frame " << i;
      EXPECT_GT(kept.renderer()->LayeredCommands(), 10u) << "frame " << i;
    }
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
}

// Two dialogs stacked, the lower one's turning rays hidden whole by the upper one's opaque
// panel: they show nothing, so the upper dialog stays in the layer and the frames are copied
// whole while the rays turn; once the upper dialog closes, the rays show turning.
TEST_F(FastPathTest, RaysThatALaterPanelHidesWholeKeepTheFramesStill) {
  screen_.rays->SetActive(false);
  GameObject* back = screen_.under->Parent();
  GameObject* lower = Put(*tw_, back, sprites::kDim, {}, {200, 300});
  GameObject* rays = Put(*tw_, lower, sprites::kRays, {0, 10, 0}, {80, 80});
  GameObject* upper = Put(*tw_, back, sprites::kDim, {}, {200, 300});
  Put(*tw_, upper, sprites::kPanel, {0, 0, 0}, {170, 170});
  Write(*tw_, Put(*tw_, upper, sprites::kButtonGreen, {0, -55, 0}, {90, 30}), "OK");
  OffscreenRenderer kept(font_.get());
  for (int i = 0; i < 12; ++i) {
    rays->localEulerAngles.z = static_cast<float>(i) * 9;
    upper->SetActive(i < 8);
    const Pixels shown = Frame(kept);
    EXPECT_EQ(kept.renderer()->StoodStill(), i > 0 && i < 8) << "frame " << i;
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
}

// A picture floats under a dialog that stands still: the layer takes in the dialog and is drawn
// again only around the picture, so that no frame draws the dialog's dim and panel over it.
TEST_F(FastPathTest, APictureMovingUnderAStillDialogIsRedrawnInTheLayerAroundIt) {
  screen_.rays->SetActive(false);
  GameObject* back = screen_.under->Parent();
  GameObject* dialog = Put(*tw_, back, sprites::kDim, {}, {200, 300});
  Put(*tw_, dialog, sprites::kPanel, {0, -20, 0}, {170, 170});
  Write(*tw_, Put(*tw_, dialog, sprites::kButtonGreen, {0, -70, 0}, {90, 30}), "OK");
  OffscreenRenderer kept(font_.get());
  for (int i = 0; i < 10; ++i) {
    screen_.over->localPosition.x = -80.0f + 3 * static_cast<float>(i);
    screen_.over->localPosition.y = 80.0f + static_cast<float>(i % 2);
    const Pixels shown = Frame(kept);
    if (i > 1) {
      EXPECT_EQ(kept.renderer()->LayeredCommands(), tw_->AllObjects().size() - 2) << i;
      EXPECT_LT(kept.renderer()->LayerPixelsDrawn(), 200 * 300 / 8) << "frame " << i;
    }
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
}

// A dialog opens in the frame in which a picture beneath it moves (a block that lands as the game
// ends): it joins the layer at once, so that the next frame, in which nothing changes, is copied
// whole from the layer instead of drawing the dialog into it.
TEST_F(FastPathTest, ADialogOpeningAsSomethingBeneathChangesJoinsTheLayerAtOnce) {
  screen_.rays->SetActive(false);
  GameObject* back = screen_.under->Parent();
  GameObject* dialog = Put(*tw_, back, sprites::kDim, {}, {200, 300});
  Put(*tw_, dialog, sprites::kPanel, {0, -20, 0}, {170, 170});
  Write(*tw_, Put(*tw_, dialog, sprites::kButtonGreen, {0, -70, 0}, {90, 30}), "OK");
  dialog->SetActive(false);
  OffscreenRenderer kept(font_.get());
  for (int i = 0; i < 3; ++i) Frame(kept);
  for (int i = 0; i < 3; ++i) {
    if (i == 0) {
      screen_.under->localPosition.x += 20;
      dialog->SetActive(true);
    }
    const Pixels shown = Frame(kept);
    EXPECT_EQ(kept.renderer()->StoodStill(), i > 0) << "frame " << i;
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
}

// A dialog whose opaque panel hides most of the dim and of the screen beneath it, which are
// left out there: the frames look as the plain path draws them (which leaves nothing out), and
// as freshly drawn ones while pictures move beneath the panel, across its edge and over it.
TEST_F(FastPathTest, WhatAnOpaquePanelHidesIsLeftOutUnseen) {
  GameObject* back = screen_.under->Parent();
  GameObject* dialog = Put(*tw_, back, sprites::kDim, {}, {200, 300});
  Put(*tw_, dialog, sprites::kPanel, {0, 10, 0}, {180, 240});
  GameObject* over = Put(*tw_, dialog, sprites::kButtonGreen, {0, -60, 0}, {100, 40});
  Write(*tw_, over, "Claim");
  OffscreenRenderer kept(font_.get());
  for (int i = 0; i < 12; ++i) {
    screen_.under->localPosition = {-90.0f + 15 * static_cast<float>(i), 60, 0};
    over->localPosition.y = -60.0f + 4 * static_cast<float>(i % 3);
    const Pixels shown = Frame(kept);
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
  const Pixels fast = Fresh(Renderer::Path::Fast);
  EXPECT_LT(FarPixels(fast, Fresh(Renderer::Path::Triangles)), static_cast<int>(fast.size() / 100));
}

// After the view is resized the frames may draw some pictures from their former size while the
// new sizes are painted; then they look exactly as freshly drawn ones again, and stay so.
TEST_F(FastPathTest, AfterAResizeFramesCatchUpWithFreshlyDrawnOnes) {
  const upmerge::render::WindowView small{400, 600, {100, 150, 200, 300}};
  const upmerge::render::WindowView large{400, 600, {0, 0, 400, 600}};
  OffscreenRenderer kept(font_.get());
  Frame(kept, small);
  Frame(kept, small);
  int caughtUp = -1;
  for (int i = 0; i < 40; ++i) {
    OffscreenRenderer fresh(font_.get());
    const bool same = Frame(kept, large) == Frame(fresh, large);
    if (same && caughtUp < 0) caughtUp = i;
    if (caughtUp >= 0) {
      ASSERT_TRUE(same) << "frame " << i;
    }
  }
  EXPECT_GE(caughtUp, 0);
}

// A tilted picture floating by a tenth of a pixel a frame is drawn from a copy turned once, at
// whole pixels: the frames in which it has not moved a whole pixel stand still, and every frame
// looks exactly as a freshly drawn one.
TEST_F(FastPathTest, ATiltedPictureFloatingByFractionsOfAPixelStandsStillBetweenItsSteps) {
  OffscreenRenderer kept(font_.get());
  int still = 0;
  for (int i = 0; i < 30; ++i) {
    screen_.tilted->localPosition.y += 0.1f;
    const Pixels shown = Frame(kept);
    still += kept.renderer()->StoodStill() ? 1 : 0;
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
  EXPECT_GE(still, 20);
  EXPECT_LT(still, 29);
}

// A picture that steps a pixel now and then (a floating title) over a bar that fills in every
// frame: the layer keeps holding it, drawn again only where it steps, the bar drawn over it.
TEST_F(FastPathTest, APictureSteppingNowAndThenStaysInTheLayerAsABarFills) {
  screen_.rays->SetActive(false);
  const size_t drawn = tw_->AllObjects().size() - 2;  // all but the rays and the cover
  OffscreenRenderer kept(font_.get());
  int redrawn = 0;
  for (int i = 1; i <= 40; ++i) {
    screen_.tilted->localPosition.y += 0.1f;
    screen_.bar->fillAmount = static_cast<float>(i) / 40;
    const Pixels shown = Frame(kept);
    if (i > 2) {
      EXPECT_EQ(kept.renderer()->LayeredCommands(), drawn - 1) << "frame " << i;
      redrawn += kept.renderer()->LayerPixelsDrawn() > 0 ? 1 : 0;
    }
    ASSERT_EQ(shown, Fresh(Renderer::Path::Fast)) << "frame " << i;
  }
  EXPECT_GT(redrawn, 0);
  EXPECT_LE(redrawn, 5);  // once a step, about 4 of them
}

// Copies of unturned pictures and the triangles of the plain path put the same pictures in the
// same places: at most a few pixels along edges differ, and by little.
TEST_F(FastPathTest, CopiesShowWhatTrianglesShow) {
  for (int i = 0; i < 12; ++i) Step(screen_, i);
  const Pixels fast = Fresh(Renderer::Path::Fast);
  EXPECT_LT(FarPixels(fast, Fresh(Renderer::Path::Triangles)), static_cast<int>(fast.size() / 100));
}

}  // namespace
