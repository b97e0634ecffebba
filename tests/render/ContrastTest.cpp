#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../app/DriverHarness.h"
#include "app/android/AdvertCard.h"
#include "app/render/Font.h"
#include "app/render/Letterbox.h"
#include "app/render/Look.h"
#include "app/render/Renderer.h"
#include "engine/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Widgets.h"
#include "scenes/SpriteNames.h"

// Every text the screens show, block values included, stands out from what it sits on by a
// contrast ratio of at least 4.5 (relative luminance as the web's accessibility guidelines
// define it), by Day and by Night, with either block palette. The frames are drawn by the real
// renderer: what a text sits on is the frame drawn up to it, under its outline where it has one
// (the outline is the ring the glyphs are read against), and the glyphs are the pixels its
// writing covers fully.
namespace {

using upmerge::render::Look;

constexpr double kLeastContrast = 4.5;
constexpr int kWidth = 450, kHeight = 800;

struct Rgb {
  double r, g, b;
};

double Linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(const Rgb& a, const Rgb& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Over(engine::Color top, double alpha, const Rgb& under) {
  return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
          top.b * alpha + under.b * (1 - alpha)};
}

// An SDL software renderer on a surface of its own, drawing commands one list at a time.
class Canvas {
 public:
  explicit Canvas(upmerge::render::Font* font) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<upmerge::render::Renderer>(
        sdl_, font, upmerge::render::Renderer::Path::Triangles);
  }
  ~Canvas() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  void Clear() {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
  }
  void Draw(const engine::World& world, const engine::ui::DrawCommand& command) {
    DrawAll(world, {command});
  }
  void DrawAll(const engine::World& world, const std::vector<engine::ui::DrawCommand>& commands) {
    renderer_->Draw(world, commands, {0, 0, kWidth, kHeight});
    SDL_RenderFlush(sdl_);
  }
  Rgb At(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + 4 * x), surface_->format, &r, &g, &b);
    return {r / 255.0, g / 255.0, b / 255.0};
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<upmerge::render::Renderer> renderer_;
};

struct Box {
  int x0, y0, x1, y1;
};

// The pixels a command's rectangle covers, with room above and below for tall writing (half
// its height, unless told otherwise).
Box PixelBox(const engine::World& world, const engine::ui::DrawCommand& c, float padShare = 0.5f) {
  const engine::Affine m =
      upmerge::render::CanvasToViewport(world, {0, 0, kWidth, kHeight}) * c.toCanvas;
  const engine::Vec2 a = m.Apply({c.rect.xMin, c.rect.yMin});
  const engine::Vec2 b = m.Apply({c.rect.xMax, c.rect.yMax});
  const float pad = std::fabs(b.y - a.y) * padShare;
  auto clampX = [](float v) { return std::clamp(static_cast<int>(v), 0, kWidth); };
  auto clampY = [](float v) { return std::clamp(static_cast<int>(v), 0, kHeight); };
  return {clampX(std::min(a.x, b.x)), clampY(std::min(a.y, b.y) - pad),
          clampX(std::max(a.x, b.x) + 1), clampY(std::max(a.y, b.y) + pad + 1)};
}

// One screen in one look: the lines that bring it up, from a fresh run, and what the frontend
// adds over it.
struct ScreenState {
  const char* name;
  std::vector<std::string> lines;
  std::function<void(engine::World&)> over = nullptr;
};

// The desktop's and the page's card of a simulated advert, over the menu.
void ShowAdvertCard(engine::World& world) {
  upmerge::app::AdvertCard card;  // the card stays in the world without it
  card.Sync(world, {true, upmerge::app::AdvertKind::Rewarded, 3}, [] {});
}

const std::vector<ScreenState>& States() {
  static const std::vector<ScreenState> states = {
      {"Loading", {"frames 10"}},
      {"Menu", {"load MainScene", "frames 10"}},
      {"Settings", {"load MainScene", "frames 10", "tap OnSettingBtn", "frames 5"}},
      {"LanguageList",
       {"pref set int UseLanguage 2", "load MainScene", "frames 10", "tap OnSettingBtn", "frames 5",
        "tap OnShowLanguageBoxBtn", "frames 2"}},
      {"DailySignUp", {"load MainScene", "frames 10", "tap OnDailySignUpBtn", "frames 5"}},
      {"DailyQuests", {"load MainScene", "frames 10", "tap OnTaskBtn", "frames 5"}},
      {"StartFrom",
       {"pref set float curHighBlockNumber 4096", "load MainScene", "frames 10", "tap OnPlayBtn",
        "frames 5"}},
      {"Advert", {"load MainScene", "frames 10"}, ShowAdvertCard},
      {"BusyBoard",
       {"pref board 2,4,8,16,32,64,128 256,512,1024,2048 4096,8192,16384 32768,65536 131072,262144",
        "pref set float curHighBlockNumber 262144", "pref set float curGameHighestNumber 262144",
        "pref set int baseNumber 3", "pref set float curScore 1000", "load GameScene", "wait 0.5"}},
      {"ItemHint",
       {"pref board 8,4,16 2,16 - - -", "pref set float curScore 50", "load GameScene", "wait 0.5",
        "tap OnItemBtn1", "frames 2"}},
      {"GameOver",
       {"pref board 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2,4",
        "pref set float curScore 106", "pref set float curBlockNumber 8", "load GameScene",
        "wait 1"}},
      {"Restart",
       {"pref board 8,4 - - - -", "pref set float curScore 12", "load GameScene", "wait 0.5",
        "tap OnNewGameBtn", "frames 5"}},
      {"TierRise",
       {"pref board 2048 - - - -", "pref set float curScore 2048",
        "pref set float curBlockNumber 2048", "load GameScene", "wait 0.5", "tap Road0",
        "wait 1.2"}},
      {"NoNetwork", {"network none", "load MainScene", "wait 11"}},
  };
  return states;
}

// Draws the world's frame into `with`, and into `without` the same frame less every picture of
// `sprite`; returns those pictures' pixels, in the frame's order.
std::vector<Box> DrawWithAndWithout(const engine::World& world, const std::string& sprite,
                                    Canvas& with, Canvas& without) {
  std::vector<engine::ui::DrawCommand> commands = engine::ui::BuildDrawList(world);
  with.Clear();
  with.DrawAll(world, commands);
  std::vector<Box> boxes;
  std::vector<engine::ui::DrawCommand> rest;
  for (const engine::ui::DrawCommand& c : commands) {
    if (c.image && c.image->sprite == sprite) {
      boxes.push_back(PixelBox(world, c, 0));
    } else {
      rest.push_back(c);
    }
  }
  without.Clear();
  without.DrawAll(world, rest);
  return boxes;
}

upmerge::app::Options WindowOptions() {
  upmerge::app::Options options = driver_test::TestOptions();
  options.windowWidth = kWidth;
  options.windowHeight = kHeight;
  return options;
}

// `state` brought up in `run` in `look`.
void BringUp(driver_test::SessionFixture& run, const Look& look, const ScreenState& state) {
  run.Run(std::string("pref set int theme ") + (look.night ? "1" : "0"));
  run.Run(std::string("pref set int blockPalette ") + (look.safeBlocks ? "1" : "0"));
  for (const std::string& line : state.lines) run.Run(line);
  if (state.over) state.over(run.world());
}

struct Failure {
  std::string state, text;
  double ratio;
};

struct ContrastTest : ::testing::TestWithParam<Look> {
  std::unique_ptr<upmerge::render::Font> font;
  void SetUp() override {
    std::string error;
    font = upmerge::render::Font::OpenDefault(error);
    ASSERT_TRUE(font) << error;
  }

  // The contrast of a text's glyphs with what they sit on (its lowest tenth), on `frame` as drawn
  // up to it; none for a text too small or too faint to be written.
  std::optional<double> Measure(const engine::World& world, const engine::ui::DrawCommand& c,
                                const Canvas& frame, Canvas& mask) {
    const Look look = upmerge::render::LookOf(world);
    engine::Text white;
    white.text = c.text->text;
    white.fontSize = c.text->fontSize;
    white.alignment = c.text->alignment;
    white.bold = c.text->bold;
    white.color = {1, 1, 1, 1};
    mask.Clear();
    mask.Draw(world, {c.toCanvas, c.rect, nullptr, &white, nullptr});
    const engine::Color fill = upmerge::render::TextColour(look, c.text->color);
    const double ringAlpha = c.outline ? c.outline->effectColor.a * c.text->color.a : 0;
    std::vector<double> ratios;
    const Box box = PixelBox(world, c);
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) {
        if (mask.At(x, y).r < 0.95) continue;
        const Rgb under = ringAlpha > 0 ? Over(c.outline->effectColor, ringAlpha, frame.At(x, y))
                                        : frame.At(x, y);
        ratios.push_back(Contrast(Over(fill, fill.a, under), under));
      }
    }
    if (ratios.size() < 8) return std::nullopt;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
  }

  // Whether a command darkens the whole screen under a dialog or a card: the dim picture, or a
  // plain colour that hides most of what lies beneath, over the whole view.
  static bool Dims(const engine::World& world, const engine::ui::DrawCommand& c) {
    if (!c.image) return false;
    const Box box = PixelBox(world, c);
    const bool whole = box.x0 == 0 && box.y0 == 0 && box.x1 == kWidth && box.y1 == kHeight;
    return whole && (c.image->sprite == sprites::kDim ||
                     (c.image->sprite.empty() && c.image->color.a >= 0.5f));
  }

  // Draws the state's frame command by command and measures each text above the topmost dim
  // layer (what lies under a dialog's dimming is not meant to be read).
  void MeasureState(engine::World& world, const ScreenState& state, std::vector<Failure>& out) {
    const std::vector<engine::ui::DrawCommand> commands = engine::ui::BuildDrawList(world);
    size_t top = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
      if (Dims(world, commands[i])) top = i;
    }
    Canvas frame(font.get()), mask(font.get());
    frame.Clear();
    int measured = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
      const engine::ui::DrawCommand& c = commands[i];
      const bool readable = c.text && i >= top && !c.text->text.empty() && c.text->color.a > 0.5f;
      if (!readable) {
        frame.Draw(world, c);
        continue;
      }
      if (c.image) frame.Draw(world, {c.toCanvas, c.rect, c.image, nullptr, nullptr});
      if (const std::optional<double> ratio = Measure(world, c, frame, mask)) {
        ++measured;
        if (*ratio < kLeastContrast) out.push_back({state.name, c.text->text, *ratio});
      }
      frame.Draw(world, {c.toCanvas, c.rect, nullptr, c.text, c.outline});
    }
    EXPECT_GT(measured, 0) << state.name << " shows no text to measure";
  }
};

TEST_P(ContrastTest, EveryTextStandsOutFromWhatItSitsOn) {
  const Look look = GetParam();
  std::vector<Failure> failures;
  for (const ScreenState& state : States()) {
    driver_test::SessionFixture run(WindowOptions());
    BringUp(run, look, state);
    MeasureState(run.world(), state, failures);
  }
  std::ostringstream report;
  for (const Failure& f : failures) {
    report << "  " << f.state << ": \"" << f.text << "\" " << f.ratio << ":1\n";
  }
  EXPECT_TRUE(failures.empty()) << "texts below " << kLeastContrast << ":1\n" << report.str();
}

// The keyboard's focus ring stands out from what it sits on by 3:1 or more: on every button of
// the screens and dialogs below, the ring's pixels are compared with the same frame drawn
// without it, and nearly one of its two rims (three tenths of its pixels, anti-aliased edges
// counted) must differ by that much.
TEST_P(ContrastTest, TheFocusRingStandsOutOnEveryButton) {
  constexpr double kLeastRingContrast = 3.0;
  constexpr double kLeastShare = 0.3;
  const Look look = GetParam();
  std::ostringstream report;
  Canvas with(font.get()), without(font.get());  // one each, so that sprites are painted once
  for (const char* name : {"Menu", "Settings", "BusyBoard", "GameOver"}) {
    const auto state = std::find_if(States().begin(), States().end(), [&](const ScreenState& st) {
      return st.name == std::string(name);
    });
    ASSERT_NE(state, States().end());
    driver_test::SessionFixture run(WindowOptions());
    BringUp(run, look, *state);
    std::string first;
    for (int i = 0; i < 16; ++i) {
      run.Run("key Tab");
      const engine::Button* focused = engine::ui::KeyFocus::Of(run.world()).Focused();
      ASSERT_NE(focused, nullptr) << name;
      const std::string path = focused->gameObject()->Path();
      if (path == first) break;
      if (first.empty()) first = path;
      const std::vector<Box> rings =
          DrawWithAndWithout(run.world(), engine::ui::kFocusRingSprite, with, without);
      ASSERT_EQ(rings.size(), 1u);
      const Box* box = &rings[0];
      int changed = 0, standing = 0;
      for (int y = box->y0; y < box->y1; ++y) {
        for (int x = box->x0; x < box->x1; ++x) {
          const Rgb a = with.At(x, y), b = without.At(x, y);
          if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.02) continue;
          ++changed;
          standing += Contrast(a, b) >= kLeastRingContrast ? 1 : 0;
        }
      }
      const double share = changed > 0 ? static_cast<double>(standing) / changed : 0;
      if (share < kLeastShare) report << "  " << name << ": " << path << " " << share << "\n";
    }
  }
  EXPECT_TRUE(report.str().empty()) << "rings with too little of them at 3:1\n" << report.str();
}

// The best-road hint's rails stand out from what they lie on by 3:1 all along the road, over an
// empty lane and over a full road's blocks: on nearly every row of each rail (its rounded ends
// left aside), a pixel differs that much from the same frame drawn without the hint.
TEST_P(ContrastTest, TheBestRoadHintStandsOutAllAlongItsRoad) {
  constexpr double kLeastHintContrast = 3.0;
  constexpr double kLeastRowShare = 0.9;
  const Look look = GetParam();
  const ScreenState states[] = {
      {"OverALane",
       {"pref set int bestRoadHint 1", "pref board 8,4,16 2,16 - 32,8,2,4,64,2,8 -",
        "pref set float curScore 50", "pref set float curBlockNumber 2", "load GameScene",
        "wait 1"}},
      {"OverBlocks",
       {"pref set int bestRoadHint 1",
        "pref board 4,2,4,2,4,2,4 2,4,2,4,2,4,2 4,2,4,2,4,2,16 2,4,2,4,2,4,2 4,2,4,2,4,2,4",
        "pref set float curScore 110", "pref set float curBlockNumber 16", "load GameScene",
        "wait 1"}},
  };
  std::ostringstream report;
  Canvas with(font.get()), without(font.get());
  for (const ScreenState& state : states) {
    driver_test::SessionFixture run(WindowOptions());
    BringUp(run, look, state);
    const std::vector<Box> rails =
        DrawWithAndWithout(run.world(), sprites::kRoadHint, with, without);
    ASSERT_EQ(rails.size(), 2u) << state.name << ": no road is lit";
    int rows = 0, standing = 0;
    for (const Box& rail : rails) {
      const int end = rail.x1 - rail.x0;  // the rounded ends, left aside
      for (int y = rail.y0 + end; y < rail.y1 - end; ++y) {
        ++rows;
        for (int x = rail.x0; x < rail.x1; ++x) {
          if (Contrast(with.At(x, y), without.At(x, y)) >= kLeastHintContrast) {
            ++standing;
            break;
          }
        }
      }
    }
    const double share = rows > 0 ? static_cast<double>(standing) / rows : 0;
    if (share < kLeastRowShare) report << "  " << state.name << ": " << share << "\n";
  }
  EXPECT_TRUE(report.str().empty()) << "hint rails with too few rows at 3:1\n" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Looks, ContrastTest,
                         ::testing::Values(Look{false, false}, Look{true, false}, Look{false, true},
                                           Look{true, true}),
                         [](const auto& param) {
                           return std::string(param.param.night ? "Night" : "Day") +
                                  (param.param.safeBlocks ? "SafeBlocks" : "StandardBlocks");
                         });

}  // namespace
