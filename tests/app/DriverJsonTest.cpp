/*
 * Checks the text of numbers and whole lines in the driver's JSON output. FormatFloat is tested
 * with a table of values and by reading its text back, FormatNumber with doubles that do and do
 * not equal a float, and JsonLine with one object that mixes the kinds of value.
 */
#include <cmath>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "app/headless/JsonLine.h"

namespace {

using upmerge::app::FormatFloat;
using upmerge::app::FormatNumber;
using upmerge::app::JsonLine;

struct FloatText {
  float value;
  const char* text;
};
// GoogleTest finds this by argument lookup and uses it to show the parameter of a failing case.
void PrintTo(const FloatText& value, std::ostream* os) {
  *os << value.text;
}

class DriverJsonFloat : public testing::TestWithParam<FloatText> {};

TEST_P(DriverJsonFloat, PrintsTheShortestDecimalThatReadsBack) {
  EXPECT_EQ(FormatFloat(GetParam().value), GetParam().text);
  // Widened to double, 0.1f is about 0.100000001490116; it still equals a float exactly, so the
  // short float text is expected.
  EXPECT_EQ(FormatNumber(static_cast<double>(GetParam().value)), GetParam().text)
      << "a float held as a double prints as the float";
}

// 16777216 is 2 to the 24th, above which floats are 2 apart, so 16777218 is the next one. Infinity
// and NaN become null because JSON has no number for them.
INSTANTIATE_TEST_SUITE_P(
    Values, DriverJsonFloat,
    testing::Values(FloatText{0, "0"}, FloatText{-0.0f, "-0"}, FloatText{2, "2"},
                    FloatText{24, "24"}, FloatText{0.1f, "0.1"}, FloatText{12.35f, "12.35"},
                    FloatText{1.0f / 3, "0.33333334"}, FloatText{16777216, "16777216"},
                    FloatText{16777218, "16777218"}, FloatText{50, "50"},
                    FloatText{1099511627776.0f, "1099511627776"},
                    FloatText{3.4028235e38f, "3.4028235e+38"},
                    FloatText{std::numeric_limits<float>::denorm_min(), "1e-45"},
                    FloatText{std::numeric_limits<float>::infinity(), "null"},
                    FloatText{std::numeric_limits<float>::quiet_NaN(), "null"}));

TEST(DriverJson, EveryPowerOfTwoBlockValueReadsBackExactly) {
  // The last exponent, 127, gives the largest power of two a float can hold.
  for (int exponent = 1; exponent < 128; ++exponent) {
    const float value = std::ldexp(1.0f, exponent);
    EXPECT_EQ(std::strtof(FormatFloat(value).c_str(), nullptr), value) << exponent;
  }
}

TEST(DriverJson, DoublesThatAreNoFloatsKeepTheirOwnDigits) {
  // The double 0.1 equals no float, so it is printed from its own digits; 1e300 lies beyond the
  // float range altogether.
  EXPECT_EQ(FormatNumber(0.1), "0.1");
  EXPECT_EQ(FormatNumber(1767225600.5), "1767225600.5");
  EXPECT_EQ(FormatNumber(1e300), "1e+300");
}

TEST(DriverJson, LinesAreValidJsonInInsertionOrder) {
  // An ordered_json keeps the order of insertion, where plain json would sort the keys. The byte
  // FF is not valid UTF-8 and comes out as the replacement character, EF BF BD.
  nlohmann::ordered_json value = {{"scene", "GameScene"},
                                  {"board", {{8.0, 4.0}, nlohmann::json::array(), {16.0, nullptr}}},
                                  {"moving", false},
                                  {"count", 3},
                                  {"text", "a\"b\n\xFF"}};
  const std::string line = JsonLine(value);
  EXPECT_EQ(line,
            "{\"scene\": \"GameScene\", \"board\": [[8, 4], [], [16, null]], \"moving\": false, "
            "\"count\": 3, \"text\": \"a\\\"b\\n\xEF\xBF\xBD\"}");
  EXPECT_TRUE(nlohmann::json::accept(line));
}

}  // namespace
