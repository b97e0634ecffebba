/*
 * Checks the CommonFunc helpers that find objects under the pointer, map world points into a
 * rectangle, convert between Unix and local time, clear children and set map entries. The picking
 * and coordinate tests share a fixture whose screen, camera and pointer are chosen so that
 * expected positions can be worked out by hand. They move the pointer or add objects and call the
 * helper straight away, with no Tick in between, so the helpers have to work on the current state
 * of the world. The time and map tests need no world.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/picking/Camera.h"
#include "engine/picking/Colliders.h"
#include "engine/picking/Layers.h"
#include "engine/ui/Widgets.h"
#include "game/platform/CommonFuncInput.h"
#include "support/TestWorld.h"
#include "support/ZoneGuard.h"

namespace {

using engine::GameObject;

// A 1000 × 2000 pixel screen, a camera at (0, 0, -10) seeing 10 units from top to bottom
// (0.005 units per pixel), the pointer at the centre, and a layer named "Blocks" (8).
struct CommonFuncInputTest : ::testing::Test {
  testing_support::TestWorld tw;
  engine::Camera* camera = nullptr;

  void SetUp() override {
    tw->SetScreen({1000, 2000, {0, 0, 1000, 2000}});
    tw->SetPointerPosition({500, 1000});
    GameObject* eye = tw->CreateObject("MainCamera");
    eye->localPosition = {0, 0, -10};
    camera = eye->AddComponent<engine::Camera>();
    engine::Layers(*tw).Define(8, "Blocks");
  }
  // No position is set, so the object stays at its default place, which is where the centred
  // pointer looks.
  template <class Collider>
  GameObject* Target(int layer) {
    GameObject* obj = tw->CreateObject("target");
    obj->layer = layer;
    obj->AddComponent<Collider>();
    return obj;
  }
};

// The 3D click tests a layer mask, where an unknown name (-1) becomes layer 31 modulo 32; the
// 2D click compares layer numbers, which no unknown name matches.
struct LayerCase {
  const char* layerName;
  int targetLayer;
  bool hit3D;
  bool hit2D;
};

// "Blocks" gives the mask 1 << 8 = 256, which contains layer 8, while "Default" is layer 0 with
// mask 1, which does not. The last row shows that an unknown name does not simply match every
// layer.
const std::vector<LayerCase> kLayerCases = {
    {"Blocks", 8, true, true},
    {"Default", 8, false, false},
    {"NoSuchLayer", 31, true, false},
    {"NoSuchLayer", 8, false, false},
};

TEST_F(CommonFuncInputTest, ClickFindsTheBoxUnderThePointerOnTheNamedLayer) {
  for (const auto& c : kLayerCases) {
    SCOPED_TRACE(testing::Message() << c.layerName << " on layer " << c.targetLayer);
    GameObject* target = Target<engine::BoxCollider>(c.targetLayer);
    EXPECT_EQ(CommonFunc::Click(*tw, c.layerName), c.hit3D ? target : nullptr);
    // No frame runs between rows, so the target has to go at once. Left in place, it would share
    // its spot with the next row's target and could be returned instead.
    target->DestroyImmediate();
  }
}

TEST_F(CommonFuncInputTest, ClickLooksThroughTheGivenCameraOrElseTheMainOne) {
  GameObject* target = Target<engine::BoxCollider>(8);
  GameObject* aside = tw->CreateObject("SideCamera");
  // The view is 1000 × 0.005 = 5 units wide, so a camera 100 units to the side cannot see the
  // target, although the pointer is at the centre.
  aside->localPosition = {100, 0, -10};
  const engine::Camera* side = aside->AddComponent<engine::Camera>();
  EXPECT_EQ(CommonFunc::Click(*tw, "Blocks", nullptr), target);
  EXPECT_EQ(CommonFunc::Click(*tw, "Blocks", side), nullptr);
  tw->SetPointerPosition({0, 1000});  // 2.5 units left of the main camera's centre
  EXPECT_EQ(CommonFunc::Click(*tw, "Blocks"), nullptr);
  // With one camera disabled and the other's object inactive, there is no main camera to fall back
  // on, and the click has to return null.
  camera->SetEnabled(false);
  aside->SetActive(false);
  EXPECT_EQ(CommonFunc::Click(*tw, "Blocks"), nullptr);
}

TEST_F(CommonFuncInputTest, Click2DTakesTheColliderAtThePointerOnlyOnTheNamedLayer) {
  for (const auto& c : kLayerCases) {
    SCOPED_TRACE(testing::Message() << c.layerName << " on layer " << c.targetLayer);
    GameObject* target = Target<engine::BoxCollider2D>(c.targetLayer);
    EXPECT_EQ(CommonFunc::Click2D(*tw, c.layerName), c.hit2D ? target : nullptr);
    target->DestroyImmediate();
  }
  Target<engine::BoxCollider2D>(8);
  // The layer matches here, so the position alone makes this click miss.
  tw->SetPointerPosition({0, 0});
  EXPECT_EQ(CommonFunc::Click2D(*tw, "Blocks"), nullptr);
}

TEST_F(CommonFuncInputTest, ClickUiObjNamesTheTopmostElementAndNothingWhenThereIsNone) {
  GameObject* canvas = tw->CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1000, 2000};
  GameObject* button = tw->CreateObject("OnPlayBtn", canvas);
  // The reference resolution equals the screen, so one canvas unit is one pixel: the button's
  // centre lies at x = 500 + 300 = 800, which is where the pointer moves to below.
  button->localPosition = {300, 0, 0};
  button->AddComponent<engine::Image>();
  // Drops lines logged during setup, so that the check for silence below covers the missed click
  // alone.
  tw.logLines.TakeLines();

  EXPECT_EQ(CommonFunc::ClickUiObj(*tw), nullptr);
  EXPECT_TRUE(tw.logLines.Lines().empty());
  tw->SetPointerPosition({800, 1000});
  EXPECT_EQ(CommonFunc::ClickUiObj(*tw), button);
  EXPECT_EQ(tw.logLines.Lines(), std::vector<std::string>{"点击到了UI：OnPlayBtn"});
}

TEST_F(CommonFuncInputTest, IsLayerMaskComparesWithTheNamedLayersNumber) {
  EXPECT_TRUE(CommonFunc::IsLayerMask(*tw, 8, "Blocks"));
  EXPECT_TRUE(CommonFunc::IsLayerMask(*tw, 0, "Default"));
  EXPECT_FALSE(CommonFunc::IsLayerMask(*tw, 0, "Blocks"));
  // Unlike the mask of the 3D click, this comparison does not turn an unknown name into layer 31.
  EXPECT_FALSE(CommonFunc::IsLayerMask(*tw, 31, "NoSuchLayer"));
}

TEST_F(CommonFuncInputTest, WorldPointLandsInTheRectanglesOwnCoordinates) {
  GameObject* canvas = tw->CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1000, 2000};
  GameObject* panel = tw->CreateObject("panel", canvas);
  panel->localPosition = {100, 50, 0};
  // World (0.5, 0.25) is pixel (600, 950): canvas (100, 50), the panel's pivot.
  const std::vector<std::pair<engine::Vec3, engine::Vec2>> cases = {
      {{0.5f, 0.25f, 3}, {0, 0}},
      {{0, 0, 0}, {-100, -50}},
  };
  // Pixel rows count downwards and canvas y counts upwards, so 0.25 units is 50 pixels above the
  // centre, 1000 - 50 = 950. The world origin is canvas (0, 0), and less the panel's (100, 50)
  // that gives (-100, -50). The first point's depth of 3 does not affect the result.
  for (const auto& [world, local] : cases) {
    const engine::Vec2 p = CommonFunc::GetWord2ScreenPos(*camera, *panel, world);
    EXPECT_NEAR(p.x, local.x, 1e-3);
    EXPECT_NEAR(p.y, local.y, 1e-3);
  }
}

using testing_support::ZoneGuard;

TEST(DateTimeConversionTest, LocalTimeUsesTheZonesOffsetAtThatMomentAndRoundTrips) {
  struct Case {
    const char* zone;
    int64_t unixTime;
    // The last field is the summer time flag. Without it the two 1:30 rows would be the same value
    // and could not convert back to moments 3600 seconds apart.
    CommonFunc::DateTime local;
  };
  // The zone strings follow the POSIX sign, where the number is added to local time to reach UTC:
  // "CST-8" is eight hours ahead, so midnight UTC reads 8:00.
  const std::vector<Case> cases = {
      {"UTC0", 0, {1970, 1, 1, 0, 0, 0, 0}},
      {"CST-8", 1767225600, {2026, 1, 1, 8, 0, 0, 0}},
      {"CST-8", -86400, {1969, 12, 31, 8, 0, 0, 0}},
      {"EST5EDT,M3.2.0,M11.1.0", 1767225600, {2025, 12, 31, 19, 0, 0, 0}},
      {"EST5EDT,M3.2.0,M11.1.0", 1782864000, {2026, 6, 30, 20, 0, 0, 1}},  // summer time
      // The hour that the end of summer time repeats, once in each offset.
      {"EST5EDT,M3.2.0,M11.1.0", 1793511000, {2026, 11, 1, 1, 30, 0, 1}},
      {"EST5EDT,M3.2.0,M11.1.0", 1793514600, {2026, 11, 1, 1, 30, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zone << " " << c.unixTime);
    // The conversions take no zone argument and use the one in force, so the guard has to be in
    // place before the first and stay in scope until after the second.
    ZoneGuard zone(c.zone);
    const CommonFunc::DateTime local = CommonFunc::ConvertLongToDateTime(c.unixTime);
    EXPECT_EQ(local, c.local);
    EXPECT_EQ(CommonFunc::ConvertDateTimeToLong(local), c.unixTime);
  }
}

class DestroyJournal : public engine::Component {
 public:
  // Borrowed, and read without a null check when the object is destroyed, so it has to be set
  // right after the component is added. The test's journal is a local that dies before the
  // fixture's world, so the objects have to be destroyed before the test ends.
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnDestroy() override { journal->push_back(gameObject()->Name()); }
};

TEST_F(CommonFuncInputTest, ClearChildrenDestroysAtOnceFromTheLastChild) {
  std::vector<std::string> journal;
  GameObject* parent = tw->CreateObject("parent");
  for (const char* name : {"a", "b", "c"}) {
    tw->CreateObject(name, parent)->AddComponent<DestroyJournal>()->journal = &journal;
  }
  GameObject* leaf = tw->CreateObject("leaf", parent);
  CommonFunc::ClearChildren(*leaf);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(leaf->IsDestroyed());

  leaf->DestroyImmediate();
  CommonFunc::ClearChildren(*parent);
  // No Tick has run since the call, so the children have to be destroyed inside ClearChildren, not
  // at the end of a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(parent->ChildCount(), 0);
  EXPECT_FALSE(parent->IsDestroyed());
}

TEST(SetDicKeyValueTest, AddsNewKeysAndReplacesExistingOnes) {
  std::map<std::string, int> dic{{"a", 1}};
  CommonFunc::SetDicKeyValue(dic, "a", 2);
  CommonFunc::SetDicKeyValue(dic, "b", 3);
  EXPECT_EQ(dic, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
  std::unordered_map<int, std::vector<float>> rows;
  // The braced value compiles because its type can be taken from the map; a braced list has no
  // type of its own to deduce.
  CommonFunc::SetDicKeyValue(rows, 4, {2, 4});
  EXPECT_EQ(rows.at(4), (std::vector<float>{2, 4}));
}

}  // namespace
