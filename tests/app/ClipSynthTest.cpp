#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/audio/ClipSynth.h"
#include "game/platform/BaseAudioMgr.h"

namespace {

using upmerge::audio::SynthesizeClip;

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Every clip the game plays, at the desktop's rate and at a low one: audible, short, below full
// scale, and starting and ending at silence so that it does not click.
TEST(ClipSynth, EveryClipIsShortAudibleAndClean) {
  for (int rate : {44100, 8000}) {
    std::set<std::vector<int16_t>> distinct;
    for (const std::string& name : BaseAudioMgr::ClipNames()) {
      const std::vector<int16_t> clip = SynthesizeClip(name, rate);
      SCOPED_TRACE(name + " at " + std::to_string(rate));
      ASSERT_FALSE(clip.empty());
      EXPECT_LT(static_cast<double>(clip.size()) / rate, 1.5);
      EXPECT_LT(Peak(clip), 32767 * 9 / 10);
      EXPECT_GT(Peak(clip), 32767 / 4);
      EXPECT_LT(std::abs(clip.front()), 200);
      EXPECT_LT(std::abs(clip.back()), 200);
      distinct.insert(clip);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(BaseAudioMgr::kClipCount))
        << "each index has its own sound";
  }
}

TEST(ClipSynth, UnknownNamesAndBadRatesGiveNothing) {
  EXPECT_TRUE(SynthesizeClip("sfx/8", 44100).empty());
  EXPECT_TRUE(SynthesizeClip("music", 44100).empty());
  EXPECT_TRUE(SynthesizeClip("sfx/0", 0).empty());
  EXPECT_TRUE(SynthesizeClip("sfx/0", -44100).empty());
}

}  // namespace
