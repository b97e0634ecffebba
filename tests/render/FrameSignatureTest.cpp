/*
 * Checks that the number computed for a frame stays the same while nothing changes and differs
 * after a change to an object or the viewport. Signature builds the draw list anew at each call,
 * so edits made to the world in between reach the next number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/render/FrameSignature.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace {

using upmerge::render::FrameSignature;

// Members are initialised in the order they are declared: the world must come before the objects
// made in it, and each object before its components.
struct FrameSignatureTest : ::testing::Test {
  testing_support::TestWorld tw;
  engine::GameObject* obj = tw->CreateObject("obj");
  engine::Image* image = obj->AddComponent<engine::Image>();
  engine::GameObject* label = tw->CreateObject("label", obj);
  engine::Text* text = label->AddComponent<engine::Text>();
  engine::Outline* outline = label->AddComponent<engine::Outline>();
  upmerge::render::Viewport view{0, 0, 750, 1334};

  FrameSignatureTest() { text->text = "8"; }
  uint64_t Signature() { return FrameSignature(engine::ui::BuildDrawList(*tw), view, {}); }
};

TEST_F(FrameSignatureTest, EveryVisibleChangeMakesADifferentFrame) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"position", [&] { obj->localPosition.x += 1; }},
      {"scale",
       [&] {
         obj->localScale = {0.9f, 0.9f, 1};
       }},
      {"size", [&] { label->sizeDelta.x += 2; }},
      {"sprite", [&] { image->sprite = "block/1"; }},
      {"tint", [&] { image->color.a = 0.5f; }},
      {"fill", [&] { image->fillAmount = 0.7f; }},
      {"text", [&] { text->text = "16"; }},
      {"text colour",
       [&] {
         text->color = {0, 0, 0, 1};
       }},
      {"outline", [&] { outline->effectColor.a = 0.5f; }},
      {"hidden", [&] { label->SetActive(false); }},
      {"viewport", [&] { view.x = 10; }}};
  // Changes pile up from one round to the next, so the number to compare with is taken anew each
  // time. Hiding the label comes after the edits to its text and outline, which would otherwise be
  // made on a hidden object.
  for (const auto& [what, change] : changes) {
    const uint64_t before = Signature();
    EXPECT_EQ(Signature(), before) << what;
    change();
    EXPECT_NE(Signature(), before) << what;
  }
}

}  // namespace
