#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "app/render/BlockPalette.h"

// The colour-vision-safe block palette: neighbouring values (faces k and k + 1, also where the
// forty looks start again) differ in lightness by at least 20 L*, seen with full protanopia,
// deuteranopia or tritanopia (the simulation matrices of Machado, Oliveira and Fernandes 2009,
// severity 1, on linear sRGB) and in grey; and they never share a shape mark.
namespace {

using upmerge::render::BlockLookFor;
using upmerge::render::kBlockLooks;
using Matrix = std::array<std::array<double, 3>, 3>;

constexpr double kLeastLightnessStep = 20;

struct Vision {
  const char* name;
  Matrix simulate;
};

const Vision kVisions[] = {
    {"Grey", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},  // lightness alone, as in greyscale
    {"Protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"Deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"Tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

double Linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIE L* of a colour as someone with `vision` sees it.
double LightnessSeen(engine::Color c, const Vision& vision) {
  const std::array<double, 3> rgb{Linear(c.r), Linear(c.g), Linear(c.b)};
  std::array<double, 3> seen{};
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = 0; j < 3; ++j) seen[i] += vision.simulate[i][j] * rgb[j];
    seen[i] = std::clamp(seen[i], 0.0, 1.0);
  }
  const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
  return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

TEST(BlockPaletteTest, NeighbouringSafeFacesDifferInLightnessForEveryVision) {
  for (const Vision& vision : kVisions) {
    for (int k = 0; k < 2 * kBlockLooks; ++k) {
      const double step = std::fabs(LightnessSeen(BlockLookFor(k, true).colour, vision) -
                                    LightnessSeen(BlockLookFor(k + 1, true).colour, vision));
      EXPECT_GE(step, kLeastLightnessStep) << vision.name << ": faces " << k << " and " << k + 1;
    }
  }
}

TEST(BlockPaletteTest, SafeFacesCarryMarksThatNeighboursDoNotShare) {
  for (int k = 0; k < 2 * kBlockLooks; ++k) {
    const int mark = BlockLookFor(k, true).mark;
    EXPECT_GE(mark, 0) << k;
    EXPECT_NE(mark, BlockLookFor(k + 1, true).mark) << k;
    EXPECT_EQ(BlockLookFor(k, false).mark, -1) << "the standard faces carry no mark";
  }
}

}  // namespace
