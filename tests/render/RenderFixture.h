#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "app/render/Font.h"
#include "app/render/Offscreen.h"
#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace render_testing {

struct Rgb {
  int r, g, b;
};

// A world with a small screen, drawn offscreen over black; pixels are read back.
struct RenderFixture : ::testing::Test {
  testing_support::TestWorld tw;
  std::unique_ptr<upmerge::render::Font> font;
  std::unique_ptr<upmerge::render::OffscreenRenderer> offscreen;
  SDL_Surface* frame = nullptr;

  void SetUp() override {
    std::string error;
    font = upmerge::render::Font::OpenDefault(error);
    ASSERT_TRUE(font) << error;
    offscreen = std::make_unique<upmerge::render::OffscreenRenderer>(font.get());
    tw->SetScreen({100, 100, {0, 0, 100, 100}});
  }

  // A root object centred on the screen, `width` x `height` screen pixels (no canvas scaler).
  engine::GameObject* Root(float width, float height) {
    engine::GameObject* obj = tw->CreateObject("obj");
    obj->sizeDelta = {width, height};
    return obj;
  }
  engine::Image* SolidImage(engine::GameObject* obj, engine::Color colour) {
    auto* image = obj->AddComponent<engine::Image>();
    image->color = colour;
    return image;
  }

  void Render() {
    std::string error;
    frame = offscreen->Render(*tw, error);
    ASSERT_TRUE(frame) << error;
  }
  Rgb Pixel(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + 4 * x), frame->format, &r, &g, &b);
    return {r, g, b};
  }
  // How many pixels of the box [x0, x1) x [y0, y1) match `test`.
  template <class Test>
  int Count(int x0, int y0, int x1, int y1, Test test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += test(Pixel(x, y)) ? 1 : 0;
    }
    return n;
  }
};

inline bool IsRed(Rgb p) {
  return p.r > 200 && p.g < 40 && p.b < 40;
}
inline bool IsBlack(Rgb p) {
  return p.r < 20 && p.g < 20 && p.b < 20;
}
inline bool IsWhite(Rgb p) {
  return p.r > 200 && p.g > 200 && p.b > 200;
}
inline bool IsGreen(Rgb p) {
  return p.g > 150 && p.r < 80 && p.b < 80;
}

}  // namespace render_testing
