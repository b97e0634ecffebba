/*
 * Pins the short text shown for block values. Values below 9216 stay in full, then K, M, G and T
 * each stand for a further factor of 1024, and the division drops its fraction: 1048575 / 1024 is
 * 1023.99 and gives "1023K". T is the last suffix, so 2^50 reads "1024T". Negative, fractional and
 * non-finite inputs have fixed texts too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/profile/UserManager.h"

namespace {

TEST(GetSizeTest, ShortensLargeValuesWithSuffixes) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float n;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {2, "2"},
      {512, "512"},
      {1023, "1023"},
      {1024, "1024"},
      {8192, "8192"},
      {9215, "9215"},
      {9216, "9K"},
      {16384, "16K"},
      {524288, "512K"},
      {1048575, "1023K"},
      {1048576, "1M"},
      {2047.0f * 1024, "1M"},
      {3000000, "2M"},
      {1073741824.0f, "1G"},
      {1.5f * 1073741824.0f, "1G"},
      {1099511627776.0f, "1T"},
      {std::ldexp(1.0f, 50), "1024T"},
      {std::numeric_limits<float>::max(), "309484991374600995015229440T"},
      {2.5f, "2.5"},
      {-8, "-8"},
      {-0.0f, "0"},
      {-1e30f, "-1000000015047466219876688855040"},
      {inf, "inf"},
      {-inf, "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(UserManager::GetSize(c.n), c.text) << c.n;
}

}  // namespace
