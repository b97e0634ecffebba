#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// The same frames reach the same game however a script groups them: `wait`, `frames N` and
// single frames run frames of one length on one clock, with no drift between them.
struct Play {
  std::vector<int> roads;      // the road tapped before each stretch of frames
  std::vector<int64_t> waits;  // the frames after each tap
};

// How a script writes a stretch of frames.
enum class Grouping { OneCommand, SingleFrames, Mixed };

// Taps on random roads, each followed by up to a second and a half of frames.
Play RandomPlay(std::mt19937& random) {
  Play play;
  const int taps = std::uniform_int_distribution<int>(8, 24)(random);
  for (int i = 0; i < taps; ++i) {
    play.roads.push_back(std::uniform_int_distribution<int>(0, 4)(random));
    play.waits.push_back(std::uniform_int_distribution<int64_t>(0, 90)(random));
  }
  return play;
}

// `frames` frames as script lines: one `frames N`, single frames, or random parts of them, each
// as `frames N`, single frames or a `wait` of as many sixtieths of a second.
std::string FramesAs(int64_t frames, Grouping grouping, std::mt19937& random) {
  std::ostringstream out;
  out.precision(17);
  while (frames > 0) {
    const int64_t part = grouping == Grouping::OneCommand
                             ? frames
                             : std::uniform_int_distribution<int64_t>(1, frames)(random);
    frames -= part;
    const int form = grouping == Grouping::Mixed ? std::uniform_int_distribution<int>(0, 2)(random)
                     : grouping == Grouping::SingleFrames ? 0
                                                          : 1;
    if (form == 0) {
      for (int64_t i = 0; i < part; ++i) out << "frames 1\n";
    } else if (form == 1) {
      out << "frames " << part << "\n";
    } else {
      out << "wait " << static_cast<double>(part) / 60 << "\n";
    }
  }
  return out.str();
}

std::string PlayScript(const Play& play, Grouping grouping, std::mt19937& random) {
  std::string script;
  for (size_t i = 0; i < play.roads.size(); ++i) {
    script += "tap Road" + std::to_string(play.roads[i]) + "\n";
    script += FramesAs(play.waits[i], grouping, random);
  }
  return script;
}

// The state a game on the game screen reaches through `body`, once the chooser is closed.
nlohmann::json GameEnd(const std::string& body, uint32_t seed) {
  upmerge::app::Options options = driver_test::TestOptions();
  options.scene = "GameScene";
  options.seed = seed;
  const driver_test::Run run = driver_test::RunScript(
      "frames 12\ntap startFromBox/Panel/OnExitBtn\n" + body + "dump\n", options);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.LastJson();
}

TEST(DriverTime, RandomPlaysEndAlikeHoweverTheirFramesAreGrouped) {
  std::mt19937 random(26);
  for (uint32_t seed = 0; seed < 12; ++seed) {
    const Play play = RandomPlay(random);
    const nlohmann::json whole = GameEnd(PlayScript(play, Grouping::OneCommand, random), seed);
    for (Grouping grouping : {Grouping::SingleFrames, Grouping::Mixed}) {
      EXPECT_EQ(GameEnd(PlayScript(play, grouping, random), seed), whole)
          << "seed " << seed << ", grouping " << static_cast<int>(grouping);
    }
  }
}

// A second as one wait, as sixty frames at once and as sixty single frames, while blocks fly and
// merge: every member of the dump agrees, and the time is 0.2 s and three whole seconds.
TEST(DriverTime, ASecondIsSixtyFramesInEveryForm) {
  std::string singles;
  for (int i = 0; i < 60; ++i) singles += "frames 1\n";
  std::vector<nlohmann::json> ends;
  for (const std::string& second : {std::string("wait 1\n"), std::string("frames 60\n"), singles}) {
    std::string script;
    for (int road : {2, 2, 3}) script += "tap Road" + std::to_string(road) + "\n" + second;
    ends.push_back(GameEnd(script, 1));
  }
  EXPECT_EQ(ends[0]["time"], 3.2);
  EXPECT_EQ(ends[1], ends[0]);
  EXPECT_EQ(ends[2], ends[0]);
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
