/*
 * Checks how a screen pixel becomes a ray and which collider that ray or a point finds. The
 * fixture sets the screen size and one camera with round numbers, so the expected pixels and
 * distances can be worked out by hand. Most ray tests go through Pick, which turns a pixel into a
 * ray, casts it and returns the object hit. The layer table is tested apart from this, and the 2D
 * point test uses no camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/picking/Camera.h"
#include "engine/picking/Colliders.h"
#include "engine/picking/Layers.h"
#include "engine/picking/Physics.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

TEST(LayerTableTest, NamesMapToNumbersAndUnknownNamesToMinusOne) {
  testing_support::TestWorld tw;
  // The table belongs to the world: a later Layers call on the same world sees the name defined
  // through this reference.
  engine::LayerTable& layers = engine::Layers(*tw);
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_TRUE(layers.Define(8, "Blocks"));
  // Numbers run from 0 to 31, one for each bit of the 32-bit mask a raycast takes, so 32 and -1
  // are both refused.
  EXPECT_FALSE(layers.Define(32, "TooFar"));
  EXPECT_FALSE(layers.Define(-1, "Negative"));
  EXPECT_EQ(engine::Layers(*tw).NameToLayer("Blocks"), 8);
  EXPECT_EQ(layers.LayerToName(8), "Blocks");
  // A refused definition leaves no name behind, and names are matched by case, so "blocks" does
  // not find "Blocks".
  for (const char* unknown : {"TooFar", "Negative", "", "blocks"}) {
    EXPECT_EQ(layers.NameToLayer(unknown), -1) << unknown;
  }
  EXPECT_EQ(layers.LayerToName(31), "");
}

// A 1000 × 2000 pixel screen over a camera at (1, 2, -10) that sees 10 units from top to
// bottom: 0.005 units per pixel.
struct PickingTest : ::testing::Test {
  testing_support::TestWorld tw;
  GameObject* eye = nullptr;
  engine::Camera* camera = nullptr;

  void SetUp() override {
    tw->SetScreen({1000, 2000, {0, 0, 1000, 2000}});
    eye = tw->CreateObject("eye");
    eye->localPosition = {1, 2, -10};
    camera = eye->AddComponent<engine::Camera>();
  }
  // Sets no size, so the collider keeps its default of one unit: it reaches 0.5 to each side of
  // the position.
  GameObject* Box(const char* name, Vec3 position, int layer = 0) {
    GameObject* obj = tw->CreateObject(name);
    obj->localPosition = position;
    obj->layer = layer;
    obj->AddComponent<engine::BoxCollider>();
    return obj;
  }
  // Returns the object of the nearest collider hit, or null when nothing on the masked layers lies
  // within maxDistance.
  GameObject* Pick(Vec2 pixel, float maxDistance, uint32_t mask = engine::Physics::AllLayers) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(*tw, camera->ScreenPointToRay(pixel), hit, maxDistance, mask)) {
      return nullptr;
    }
    return hit.collider->gameObject();
  }
};

TEST_F(PickingTest, CameraProjectsWorldToPixelsAndBack) {
  // Pixel y grows downwards and the third number is the depth from the camera. For {2, 3, 5}: one
  // unit right is 1 / 0.005 = 200 pixels, giving x 700; one unit up gives y 1000 - 200 = 800; the
  // depth is 5 + 10 = 15. Depth does not shift x or y, as the projection is parallel.
  const std::vector<std::pair<Vec3, Vec3>> cases = {
      {{1, 2, 0}, {500, 1000, 10}},
      {{2, 3, 5}, {700, 800, 15}},
      {{-1.5f, 7, 0}, {0, 0, 10}},
  };
  for (const auto& [point, pixel] : cases) {
    const Vec3 projected = camera->WorldToScreenPoint(point);
    EXPECT_NEAR(projected.x, pixel.x, 1e-3);
    EXPECT_NEAR(projected.y, pixel.y, 1e-3);
    EXPECT_NEAR(projected.z, pixel.z, 1e-5);
    // The way back gives a ray that starts in the camera's own plane, at z -10, already at the x
    // and y of the point.
    const engine::Ray ray = camera->ScreenPointToRay({pixel.x, pixel.y});
    EXPECT_NEAR(ray.origin.x, point.x, 1e-5);
    EXPECT_NEAR(ray.origin.y, point.y, 1e-5);
    EXPECT_EQ(ray.origin.z, -10);
  }
}

// Switching off the camera component and deactivating its object both take a camera out of the
// choice. With neither left the result is null, so callers must allow for that.
TEST_F(PickingTest, MainCameraIsTheFirstEnabledOneOnAnActiveObject) {
  auto* second = tw->CreateObject("second")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(*tw), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(*tw), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::Main(*tw), nullptr);
}

TEST_F(PickingTest, RayHitsTheNearestBoxOfTheMaskWithinReach) {
  GameObject* nearBox = Box("near", {1, 2, 0}, 3);
  GameObject* farBox = Box("far", {1, 2, 5}, 4);
  // Covers x from 2.5 to 3.5, so the ray through the screen's centre, at x 1, passes it by.
  Box("aside", {3, 2, 0});
  const Vec2 centre{500, 1000};
  struct Case {
    const char* name;
    float maxDistance;
    uint32_t mask;
    GameObject* expected;
  };
  // The near box has its front face at z -0.5, which is 9.5 from the camera at z -10. A reach of
  // 9.4 therefore ends short of it and 9.6 just gets there. The mask has one bit per layer, so 1u
  // << 4 leaves only the far box.
  const std::vector<Case> cases = {
      {"nearest first", 1000, engine::Physics::AllLayers, nearBox},
      {"mask skips the near one", 1000, 1u << 4, farBox},
      {"mask of a layer nobody is on", 1000, 1u << 31, nullptr},
      {"reach ends before the front face", 9.4f, engine::Physics::AllLayers, nullptr},
      {"reach ends just past it", 9.6f, engine::Physics::AllLayers, nearBox},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pick(centre, c.maxDistance, c.mask), c.expected) << c.name;
  }
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(*tw, camera->ScreenPointToRay(centre), hit, 1000));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-5);
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-5);

  // A disabled collider no longer blocks the ray, which goes on to the far box; an inactive object
  // drops out in the same way.
  nearBox->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Pick(centre, 1000), farBox);
  farBox->SetActive(false);
  EXPECT_EQ(Pick(centre, 1000), nullptr);
}

TEST_F(PickingTest, BoxesScaleWithTheirParents) {
  GameObject* parent = tw->CreateObject("parent");
  parent->localPosition = {1, 2, 0};
  // The scale acts on the child's offset as well as on its box: 1 + 0.5 × 4 = 3.
  parent->localScale = {4, 4, 4};
  GameObject* child = tw->CreateObject("child", parent);
  child->localPosition = {0.5f, 0, 0};  // world x 3, box 4 wide: x from 1 to 5
  child->AddComponent<engine::BoxCollider>();
  EXPECT_EQ(Pick({540, 1000}, 100), child);    // world x 1.2
  EXPECT_EQ(Pick({480, 1000}, 100), nullptr);  // world x 0.9
}

TEST_F(PickingTest, PointTestFindsTheFirstRectangleHoldingThePoint) {
  GameObject* a = tw->CreateObject("a");
  auto* rect = a->AddComponent<engine::BoxCollider2D>();
  rect->offset = {2, 0};
  rect->size = {2, 1};  // x from 1 to 3, y from -0.5 to 0.5
  GameObject* b = tw->CreateObject("b");
  b->AddComponent<engine::BoxCollider2D>()->size = {10, 10};
  // The point lies in both rectangles, and the one created first wins. The origin is outside the
  // first, which starts at x 1, so it falls to the second.
  EXPECT_EQ(engine::Physics2D::OverlapPoint(*tw, {2.5f, 0.4f}), rect);
  EXPECT_EQ(engine::Physics2D::OverlapPoint(*tw, {0, 0})->gameObject(), b);
  EXPECT_EQ(engine::Physics2D::OverlapPoint(*tw, {6, 0}), nullptr);
  a->SetActive(false);
  EXPECT_EQ(engine::Physics2D::OverlapPoint(*tw, {2.5f, 0.4f})->gameObject(), b);
}

}  // namespace
