/*
 * Checks how the UI layout places objects and how taps and the draw list follow from it. Positions
 * are canvas units, with the origin at the screen's centre and y pointing up. The tests build
 * small object trees in a test world, change fields on the objects and ask the engine again; the
 * tree is the only input, so a query sees whatever the fields say at that moment. Since the layout
 * keeps earlier results on the objects, one test compares kept placements with fresh ones after a
 * chain of changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

// The shared tree is canvas > back > front > label. Back covers -200..200 on both axes and front,
// placed at 100 with size 100, covers 50..150, so the points in the tests can be checked by hand
// against these ranges.
struct HitTestTest : ::testing::Test {
  testing_support::TestWorld tw;
  GameObject* canvas = nullptr;
  int backClicks = 0;
  int frontClicks = 0;

  void SetUp() override {
    tw->SetScreen({375, 667, {0, 0, 375, 667}});  // half the reference size
    canvas = tw->CreateObject("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    GameObject* back = tw->CreateObject("back", canvas);
    back->sizeDelta = {400, 400};
    back->AddComponent<engine::Image>();
    back->AddComponent<engine::Button>()->onClick.Subscribe(nullptr, [this] { ++backClicks; });
    GameObject* front = tw->CreateObject("front", back);
    front->localPosition = {100, 100, 0};
    front->sizeDelta = {100, 100};
    front->AddComponent<engine::Image>();
    front->AddComponent<engine::Button>()->onClick.Subscribe(nullptr, [this] { ++frontClicks; });
    GameObject* label = tw->CreateObject("label", front);  // text does not take taps
    label->AddComponent<engine::Text>()->text = "hi";
  }
};

// The point (100, 100) lies in back, front and label at once: the text is passed over and front
// wins over its parent. Front's own button takes that click and back's does not hear of it, hence
// one click each at the end. (300, 300) is outside both squares and reaches no handler.
TEST_F(HitTestTest, TopmostGraphicTakesTheTapAndClickGoesToNearestHandler) {
  EXPECT_EQ(engine::ui::Tap(*tw, {100, 100}), tw->Find("front"));
  EXPECT_EQ(engine::ui::Tap(*tw, {-100, -100}), tw->Find("back"));
  EXPECT_EQ(engine::ui::Tap(*tw, {300, 300}), nullptr);
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 1);
}

TEST_F(HitTestTest, InactiveAndNonTargetGraphicsAreSkipped) {
  // Front stays visible but stops taking taps, so the same point falls through to back beneath it.
  tw->Find("front")->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(engine::ui::Tap(*tw, {100, 100}), tw->Find("back"));
  // Hiding back hides its child front as well, which leaves nothing to hit even at back's centre.
  tw->Find("back")->SetActive(false);
  EXPECT_EQ(engine::ui::Tap(*tw, {0, 0}), nullptr);
}

// The search from the top stops at the first graphic that takes the tap: at every point it finds
// the one that the whole list of tap areas, in drawing order, has last there.
TEST_F(HitTestTest, TheTopmostFoundIsTheLastInDrawingOrderAtEveryPoint) {
  GameObject* over = tw->CreateObject("over", canvas);  // a later sibling, over part of front
  // Over spans 90..170 by 20..100, so it shares 90..150 by 50..100 with front; (140, 70) below
  // lies in that shared part.
  over->localPosition = {130, 60, 0};
  over->sizeDelta = {80, 80};
  over->AddComponent<engine::Image>();
  GameObject* top = tw->CreateObject("top");  // a later root, over everything
  top->AddComponent<engine::CanvasScaler>();
  GameObject* corner = tw->CreateObject("corner", top);
  corner->localPosition = {-150, -150, 0};
  corner->sizeDelta = {120, 120};
  corner->AddComponent<engine::Image>();
  const std::vector<engine::ui::TapArea> areas = engine::ui::TapAreas(*tw);
  // Back, front, over and corner take taps; the label's text does not count.
  ASSERT_EQ(areas.size(), 4u);
  int hits = 0;
  // The 31 by 31 grid has points exactly on edges, such as x = 200 on back and y = 100 on over, so
  // both searches must also agree on whether an edge belongs to the rectangle.
  for (float x = -300; x <= 300; x += 20) {
    for (float y = -300; y <= 300; y += 20) {
      GameObject* hit = engine::ui::HitTest(*tw, {x, y});
      EXPECT_EQ(hit, engine::ui::HitAmong(areas, {x, y})) << x << ", " << y;
      hits += hit != nullptr;
    }
  }
  // Without this the comparison would also pass if both searches found nothing anywhere.
  EXPECT_GT(hits, 0);
  EXPECT_EQ(engine::ui::HitTest(*tw, {140, 70}), over);
  EXPECT_EQ(engine::ui::HitTest(*tw, {-150, -150}), corner);
}

TEST_F(HitTestTest, ScreenPixelsMapToCanvasUnitsAndScaleMovesTheRectangle) {
  // A pixel is two canvas units here and pixel y runs downwards: the middle pixel maps to (0, 0)
  // and the top left one to (-375, 667).
  engine::Vec2 p = engine::ui::ScreenToCanvas(*tw, {187.5f, 333.5f});
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(p.y, 0, 1e-3);
  p = engine::ui::ScreenToCanvas(*tw, {0, 0});
  EXPECT_NEAR(p.x, -375, 1e-2);
  EXPECT_NEAR(p.y, 667, 1e-2);
  tw->Find("back")->localScale = {0.5f, 0.5f, 1};
  // At half scale back covers -100..100 and front 25..75 around 50, so (120, 120), inside front
  // before, now misses both.
  EXPECT_EQ(engine::ui::HitTest(*tw, {120, 120}), nullptr);
  EXPECT_EQ(engine::ui::HitTest(*tw, {50, 50}), tw->Find("front"));
  engine::Vec2 c = engine::ui::CentreOf(tw->Find("front"), *tw);
  EXPECT_NEAR(c.x, 50, 1e-3);
}

TEST_F(HitTestTest, DrawListIsBackToFrontWithTextAfterItsParents) {
  auto list = engine::ui::BuildDrawList(*tw);
  // Back, front and the label's text give an entry each; the canvas has no graphic and gives none.
  // The count must hold before the entries are indexed.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_NE(list[0].image, nullptr);
  EXPECT_NE(list[1].image, nullptr);
  ASSERT_NE(list[2].text, nullptr);
  EXPECT_EQ(list[2].text->text, "hi");
}

// The layout keeps what it placed until something it depends on changes: after each change the
// kept placement of every object equals one computed afresh.
TEST_F(HitTestTest, LayoutFollowsEveryChangeItDependsOn) {
  GameObject* back = tw->Find("back");
  GameObject* front = tw->Find("front");
  GameObject* label = tw->Find("label");
  GameObject* side = tw->CreateObject("side", canvas);
  side->localPosition = {-200, 0, 0};
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes pile up and are not undone, so their order matters: the aspect ratio and least
  // size steps need the component added by the step before them, and the last step needs front to
  // be under side already.
  const Change changes[] = {
      {"grandparent moved",
       [&] {
         back->localPosition = {30, -20, 0};
       }},
      {"grandparent scaled",
       [&] {
         back->localScale = {2, 0.5f, 1};
       }},
      {"parent turned",
       [&] {
         // The turn comes on top of back's uneven scale of 2 by 0.5, so the off-diagonal terms of
         // the transform get compared too, not just scale and offset.
         front->localEulerAngles = {0, 0, 30};
       }},
      {"own anchors",
       [&] {
         label->anchorMin = {0, 0}, label->anchorMax = {1, 0.5f};
       }},
      {"own size and pivot",
       [&] {
         label->sizeDelta = {-10, 4}, label->pivot = {0, 1};
       }},
      {"aspect fitter added",
       [&] {
         auto* fitter = label->AddComponent<engine::AspectRatioFitter>();
         fitter->aspectMode = engine::AspectMode::WidthControlsHeight;
         fitter->aspectRatio = 4;
       }},
      {"aspect ratio changed",
       [&] { label->GetComponent<engine::AspectRatioFitter>()->aspectRatio = 0.5f; }},
      {"shrink to fit added",
       [&] {
         // Back is 400 by 400, so its width falls short of 800 here; the next step's 300 by 900
         // makes the height the short side instead.
         back->AddComponent<engine::ShrinkToFit>()->minSize = {800, 300};
       }},
      {"its least size changed",
       [&] {
         back->GetComponent<engine::ShrinkToFit>()->minSize = {300, 900};
       }},
      {"screen resized",
       [&] {
         tw->SetScreen({1000, 700, {0, 0, 1000, 700}});
       }},
      {"canvas matches height",
       [&] { canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1; }},
      {"moved under another parent", [&] { front->SetParent(side); }},
      {"parent moved while hidden",
       [&] {
         // Layout runs while front is hidden, before and after its parent moves. A placement kept
         // from before the hiding would be stale once front is shown again.
         front->SetActive(false);
         engine::ui::BuildDrawList(*tw);
         side->localPosition = {50, 60, 0};
         engine::ui::BuildDrawList(*tw);
         front->SetActive(true);
       }},
  };
  const auto placements = [&] {
    std::vector<engine::ui::Placement> out;
    engine::ui::ForEachPlaced(
        *tw, [&](GameObject*, const engine::ui::Placement& p) { out.push_back(p); });
    return out;
  };
  // Fills the kept placements before the first change; otherwise that change would have nothing
  // stale to expose.
  placements();
  for (const Change& change : changes) {
    change.apply();
    const std::vector<engine::ui::Placement> kept = placements();
    // Clearing the mark forces the next pass to compute each object anew. The kept placements must
    // be collected before this, or both lists would be fresh.
    for (GameObject* o : tw->AllObjects()) o->layoutMemo().placed = false;
    const std::vector<engine::ui::Placement> fresh = placements();
    ASSERT_EQ(kept.size(), fresh.size()) << change.what;
    for (size_t i = 0; i < kept.size(); ++i) {
      const engine::Affine& a = kept[i].toCanvas;
      const engine::Affine& b = fresh[i].toCanvas;
      // Exact equality is intended: the same inputs through the same arithmetic give the same
      // floats, so a small difference already means a stale value.
      EXPECT_TRUE(a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx &&
                  a.ty == b.ty)
          << change.what << ", object " << i;
      const engine::Rect& r = kept[i].rect;
      const engine::Rect& q = fresh[i].rect;
      EXPECT_TRUE(r.xMin == q.xMin && r.yMin == q.yMin && r.xMax == q.xMax && r.yMax == q.yMax)
          << change.what << ", object " << i;
    }
  }
}

// A layout made for 750 x 1334 in a filler of the canvas: on a squarer screen it shrinks as a
// whole and a row hung from its top edge still sits at the screen's top; on a taller one it fills
// the screen unscaled.
TEST(ShrinkToFitTest, ScalesDownWhereTheRectangleIsTooSmallAndFillsItElse) {
  struct Case {
    const char* name;
    float width, height;  // the screen in pixels, canvas units at match width
    float scale;
  };
  // The layout shrinks by the tighter side but never grows. The tablet's canvas is 750 by 1000,
  // giving 1000 / 1334, about 0.75. The narrow screen's 600 pixels still make 750 units, so its
  // height becomes 1667.5 units and nothing shrinks.
  for (const Case& c : {Case{"tablet", 750, 1000, 1000.0f / 1334}, Case{"phone", 750, 1334, 1},
                        Case{"tall phone", 750, 1625, 1}, Case{"narrow", 600, 1334, 1}}) {
    testing_support::TestWorld tw;
    tw->SetScreen({c.width, c.height, {0, 0, c.width, c.height}});
    GameObject* canvas = tw->CreateObject("Canvas");
    canvas->AddComponent<engine::CanvasScaler>();
    GameObject* frame = tw->CreateObject("frame", canvas);
    // Anchors at opposite corners with no extra size make the frame fill the canvas before any
    // shrinking.
    frame->anchorMin = {0, 0};
    frame->anchorMax = {1, 1};
    frame->sizeDelta = {0, 0};
    frame->AddComponent<engine::ShrinkToFit>();
    GameObject* top = tw->CreateObject("top", frame);
    top->anchorMin = top->anchorMax = {0.5f, 1};
    top->sizeDelta = {700, 100};
    // Half of the row's height of 100 below the anchor, which puts its upper edge exactly on the
    // frame's top.
    top->localPosition = {0, -50, 0};
    const engine::ui::Placement f = engine::ui::Place(frame, *tw);
    const engine::Vec2 canvasSize = engine::ui::WorldCanvasFit(*tw).size;
    EXPECT_NEAR(f.toCanvas.a, c.scale, 1e-5) << c.name;
    // The rectangle is in the frame's own units, before the scale. On the tablet it is about
    // 1000.5 by 1334, which the scale brings back to 750 by 1000.
    EXPECT_NEAR(f.rect.Width() * c.scale, canvasSize.x, 1e-2) << c.name;
    EXPECT_NEAR(f.rect.Height() * c.scale, canvasSize.y, 1e-2) << c.name;
    const engine::ui::Placement t = engine::ui::Place(top, *tw);
    const engine::Vec2 topEdge = t.toCanvas.Apply({0, t.rect.yMax});
    EXPECT_NEAR(topEdge.y, canvasSize.y / 2, 1e-2) << c.name;
    EXPECT_NEAR(t.rect.Width() * t.toCanvas.a, 700 * c.scale, 1e-2) << c.name;
    // The shrink is the fit of the frame and of all within it; a scale of their own is not.
    GameObject* half = tw->CreateObject("half", top);
    half->localScale = {0.5f, 0.5f, 1};
    EXPECT_NEAR(f.fit, c.scale, 1e-5) << c.name;
    EXPECT_NEAR(t.fit, c.scale, 1e-5) << c.name;
    EXPECT_NEAR(engine::ui::Place(half, *tw).fit, c.scale, 1e-5) << c.name;
    EXPECT_EQ(engine::ui::Place(canvas, *tw).fit, 1) << c.name;
    // A scale marked as a size (a board laid out large) joins the fit for it and its children.
    GameObject* board = tw->CreateObject("board", top);
    board->localScale = {0.6f, 0.6f, 1};
    board->AddComponent<engine::ScaleIsSize>();
    GameObject* piece = tw->CreateObject("piece", board);
    // This scale is not marked as a size, so the piece keeps the board's fit: on the tablet about
    // 0.75 * 0.6 = 0.45, not half of that.
    piece->localScale = {0.5f, 0.5f, 1};
    EXPECT_NEAR(engine::ui::Place(board, *tw).fit, c.scale * 0.6f, 1e-5) << c.name;
    EXPECT_NEAR(engine::ui::Place(piece, *tw).fit, c.scale * 0.6f, 1e-5) << c.name;
  }
}

// The screen's shape differs slightly from the reference: matching height would make the canvas
// 750.375 wide, matching width 1333.33 high. The tolerance of 0.01 is tight enough to tell the two
// apart.
TEST(CanvasFitTest, MatchWeightBlendsWidthAndHeight) {
  auto byWidth = engine::ui::FitCanvas({750, 1334}, 0, 1080, 1920);
  EXPECT_NEAR(byWidth.size.x, 750, 1e-2);
  auto byHeight = engine::ui::FitCanvas({750, 1334}, 1, 1080, 1920);
  EXPECT_NEAR(byHeight.size.y, 1334, 1e-2);
  // A screen without an area has no meaningful ratio; the scale falls back to 1 instead of 0 or a
  // division by zero.
  auto bad = engine::ui::FitCanvas({750, 1334}, 0, 0, 0);
  EXPECT_EQ(bad.scale, 1);
}

}  // namespace
