/*
 * Driver time commands run in a fresh session, and the tests then read back the frame count, game
 * time, last frame length and wall clock. The table covers short, long and empty waits. The other
 * tests cover drift, clock jumps that run no frames, and the pause notices that reach a component.
 */
#include <gtest/gtest.h>

#include "app/DriverHarness.h"
#include "engine/World.h"

namespace {

struct Timing {
  const char* command;
  int64_t frames;
  double seconds;
};
// GoogleTest finds this by argument-dependent lookup, so a failing case prints its command and not
// raw bytes.
void PrintTo(const Timing& timing, std::ostream* os) {
  *os << timing.command;
}

class DriverTime : public testing::TestWithParam<Timing> {};

TEST_P(DriverTime, RunsFramesOfOneSixtiethWithAShorterLastFrame) {
  driver_test::SessionFixture f;
  f.Run(GetParam().command);
  EXPECT_EQ(f.world().FrameCount(), GetParam().frames);
  EXPECT_NEAR(f.world().Time(), GetParam().seconds, 1e-7);
  EXPECT_NEAR(f.host.device().unixTime, 1767225600 + GetParam().seconds, 1e-6)
      << "the wall clock moves with game time";
}

// A wait is cut into frames of 1/60 s plus the rest: 0.025 s gives 0.01667 and 0.00833, so two
// frames.
INSTANTIATE_TEST_SUITE_P(Commands, DriverTime,
                         testing::Values(Timing{"wait 0", 0, 0}, Timing{"wait 0.5", 30, 0.5},
                                         Timing{"wait 0.025", 2, 0.025},
                                         Timing{"wait 1e-3", 1, 0.001},
                                         Timing{"wait 100", 6000, 100}, Timing{"frames 0", 0, 0},
                                         Timing{"frames 3", 3, 0.05}));

TEST(DriverTime, LongWaitsKeepTheFrameLengthWithoutDrift) {
  driver_test::SessionFixture f;
  f.Run("wait 100");
  // 100 s is exactly 6000 frames, so the last one must have full length and not be a sliver left
  // by rounding.
  EXPECT_NEAR(f.world().DeltaTime(), 1.0f / 60, 1e-6f);
  EXPECT_EQ(static_cast<float>(f.world().Time()), 100.0f);
}

TEST(DriverTime, AdvanceClockMovesTheWallClockWithoutFrames) {
  driver_test::SessionFixture f;
  f.Run("advance-clock 86400");
  f.Run("advance-clock 0.5");
  EXPECT_EQ(f.world().FrameCount(), 0);
  EXPECT_EQ(f.host.device().unixTime, 1767225600 + 86400.5);
}

// Records the application notifications it receives.
struct PauseProbe : engine::Component {
  std::vector<bool> seen;
  void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST(DriverTime, BackgroundAndForegroundReachTheActiveComponents) {
  driver_test::SessionFixture f;
  auto* probe = f.world().CreateObject("Probe")->AddComponent<PauseProbe>();
  f.Run("background");
  f.Run("foreground");
  EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
}

}  // namespace
