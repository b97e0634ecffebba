/*
 * Checks the game simulator from two sides. The fixture test plays games in-process, records each
 * as a script and feeds that script to the driver, so two separate ways of running the game have
 * to agree on the outcome. The remaining tests launch the program itself and judge it by exit
 * status, output streams and the files it leaves in a temporary folder. Those need the program's
 * path in the environment and skip themselves without it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/DriverHarness.h"
#include "app/ProgramRun.h"
#include "app/StoreTempDir.h"
#include "app/common/Environment.h"
#include "app/simulate/SimulatedGame.h"
#include "engine/Prefs.h"
#include "game/profile/UtilsLists.h"

namespace {

using upmerge::app::GameRecord;
using upmerge::app::GameSetup;
using upmerge::app::Policy;

struct SimulatorTest : ::testing::Test {
  // Reports a failed game with EXPECT, so the caller still gets a record back, possibly a default
  // one. With a null `script` the game is played without handing its lines to the caller.
  GameRecord Play(const GameSetup& setup, upmerge::app::Script* script = nullptr) {
    GameRecord record;
    std::string error;
    EXPECT_TRUE(upmerge::app::PlayGame(setup, record, error, script)) << error;
    return record;
  }
};

// A saved board whose restore settles in a chain that lifts the game into the second tier: the
// 2s then leave the board half a second later, while the chain runs on.
std::vector<std::pair<std::string, engine::PrefValue>> RisingBoard() {
  // The board is written through the game's own list helper into an in-memory store and copied out
  // as key and value pairs, so the key layout is not repeated here.
  engine::MemoryPrefs prefs;
  Utils::Set2DFloatList(prefs,
                        {{0}, {8}, {0}, {16, 1024, 2048, 2048, 2048}, {2, 16, 16, 2048, 2048}},
                        "blockInfoList");
  // Matches the largest block on the board above, 2048.
  prefs.SetFloat("curGameHighestNumber", 2048);
  prefs.SetFloat("curScore", 100);
  const engine::PrefsStore::Values all = prefs.All();
  return {all.begin(), all.end()};
}

// Fifty games of each policy from the first tier, and from a later tier, a bought start value
// and a saved board.
std::vector<GameSetup> SomeGames() {
  // Each policy adds 50 + 3 games, so the list holds 106. Fields not set here keep their defaults.
  std::vector<GameSetup> games;
  for (Policy policy : {Policy::Random, Policy::Greedy}) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
      GameSetup setup;
      setup.seed = seed;
      setup.policy = policy;
      games.push_back(setup);
    }
    GameSetup later;
    later.seed = 8;
    later.policy = policy;
    later.startTier = 3;
    games.push_back(later);
    GameSetup bought;  // 4096 costs more than a fresh store's diamonds
    bought.seed = 11;
    bought.policy = policy;
    bought.startOffer = 3;
    games.push_back(bought);
    GameSetup saved;
    saved.seed = 5;
    saved.policy = policy;
    saved.stored = RisingBoard();
    games.push_back(saved);
  }
  return games;
}

// Labels a failure with the setup that caused it, since one test loops over all of them. The
// parentheses around each choice are needed because + binds tighter than ?:.
std::string Describe(const GameSetup& s) {
  return "seed " + std::to_string(s.seed) + ", tier " + std::to_string(s.startTier) +
         (s.startOffer ? ", offer " + std::to_string(*s.startOffer) : "") +
         (s.policy == Policy::Greedy ? ", greedy" : ", random") +
         (s.stored.empty() ? "" : ", saved board");
}

// The simulator plays the model alone; the driver plays the screen. A recorded game replays
// through the driver to the same board, score and number of sends, and ends on game over.
TEST_F(SimulatorTest, ARecordedGameReplaysThroughTheDriverToItsBoardScoreAndSends) {
  for (const GameSetup& setup : SomeGames()) {
    upmerge::app::Script script;
    const GameRecord record = Play(setup, &script);
    std::string lines;
    int taps = 0;
    for (const std::string& line : script) {
      lines += line + '\n';
      // rfind with position 0 can match only at the start of the line, so this is a prefix test:
      // "tap Road3" adds 1, any other command adds 0.
      taps += line.rfind("tap Road", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(taps, record.sends) << Describe(setup);
    // Keeps the comparison from passing on a game that ended almost at once.
    EXPECT_GT(record.sends, 20) << Describe(setup);
    upmerge::app::Options options = driver_test::TestOptions();
    options.scene = "GameScene";
    // Only the scene and seed go in as options. The start tier, the bought block and the saved
    // board are not passed here, so the replay depends on the script's lines for them.
    options.seed = setup.seed;
    const driver_test::Run replay = driver_test::RunScript(lines, options);
    // Stops the test here, because the state read next is only meaningful after a successful
    // replay.
    ASSERT_EQ(replay.status, 0) << Describe(setup) << ": " << replay.err;
    const nlohmann::json state = replay.LastJson();
    // Compared without a tolerance: both sides must reach exactly the same float.
    EXPECT_EQ(state["curScore"].get<float>(), record.score) << Describe(setup);
    EXPECT_EQ(state["board"].get<std::vector<std::vector<float>>>(), record.board)
        << Describe(setup);
    EXPECT_EQ(state["dialogs"], nlohmann::json::array({"gameOverBox"})) << Describe(setup);
    if (!setup.stored.empty()) {
      EXPECT_EQ(record.highestTier, 2) << "the restore lifts the tier";
    }
    if (setup.startOffer) {
      EXPECT_GE(record.highestBlock, 4096) << "the bought block is played";
      EXPECT_EQ(state["diamondCnt"], 0) << "and paid for";
    }
  }
}

// The program's own outputs, and the same games whatever the number of threads.
TEST(SimulatorProgram, WritesItsTableSummaryAndChartsTheSameOnAnyNumberOfThreads) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  store_test::TempDir dir;
  // The / binds before the +, so the folder's path is built first and then appended to the
  // arguments.
  const auto one =
      program_test::RunProgram("--simulate 12 --seed 40 --threads 1 --out " + dir / "one");
  const auto three =
      program_test::RunProgram("--simulate 12 --seed 40 --threads 3 --out " + dir / "three");
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(three.status, 0) << three.err;
  const std::string table = store_test::ReadBytes(dir.Path() / "one" / "games.csv");
  EXPECT_EQ(table, store_test::ReadBytes(dir.Path() / "three" / "games.csv"));
  // rfind yields 0 only if the file begins with this text, which covers both the header and a
  // first row for seed 40, the seed asked for.
  EXPECT_EQ(table.rfind("seed,sends,finalScore,highestBlock,highestTier,largestCombo,"
                        "longestChainPasses\n40,",
                        0),
            0u);
  // One header line plus 12 games, each ended by a newline, makes 13.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 13);

  const nlohmann::json line = nlohmann::json::parse(three.out);
  EXPECT_EQ(line["games"], 12);
  EXPECT_EQ(line["threads"], 3);
  // Timings differ from run to run, so they are only required to be positive.
  for (const char* key : {"seconds", "gamesPerSecond", "gamesPerSecondPerThread"}) {
    EXPECT_GT(line[key].get<double>(), 0) << key;
  }
  const nlohmann::json summary =
      nlohmann::json::parse(store_test::ReadBytes(dir.Path() / "three" / "summary.json"));
  EXPECT_EQ(summary["score"]["max"], line["score"]["max"]);
  EXPECT_EQ(summary["sends"]["p50"], line["sends"]["p50"]);
  for (const char* chart : {"score.png", "sends.png", "highest-block.png"}) {
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(store_test::ReadBytes(dir.Path() / "three" / chart).substr(1, 3), "PNG") << chart;
  }
}

// Runs of two policies over the same seeds, drawn side by side from their folders.
TEST(SimulatorProgram, ComparesRunsFromTheirFolders) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  store_test::TempDir dir;
  for (const char* policy : {"random", "greedy"}) {
    const auto run = program_test::RunProgram("--simulate 4 --policy " + std::string(policy) +
                                              " --start-value 1024 --out " + dir / policy);
    ASSERT_EQ(run.status, 0) << run.err;
  }
  const nlohmann::json summary =
      nlohmann::json::parse(store_test::ReadBytes(dir.Path() / "greedy" / "summary.json"));
  EXPECT_EQ(summary["startValue"], 1024);
  EXPECT_EQ(summary["startPrice"], 150);
  // Holds even for the worst game, since each one starts from a block of 1024.
  EXPECT_GE(summary["highestBlock"]["min"], 1024);
  // Reads the folders written by the loop above, so both runs must have succeeded first.
  const auto run = program_test::RunProgram("--compare " + dir / "random" + " " + dir / "greedy" +
                                            " --out " + dir / "both");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(store_test::ReadBytes(dir.Path() / "both" / "compare.png").substr(1, 3), "PNG");
}

// The recorded game's header names every option that shapes it.
TEST(SimulatorProgram, ARecordedGameNamesItsOptions) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  store_test::TempDir dir;
  const auto run = program_test::RunProgram(
      "--simulate 1 --seed 7 --policy greedy --start-tier 2 --start-value 1024"
      " --record " +
      dir / "game.script");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string script = store_test::ReadBytes(dir.Path() / "game.script");
  // The closing backtick directly after 1024 also pins down that --record is left out of the
  // command named in the header.
  EXPECT_EQ(
      script.rfind("# A game of `upmerge --simulate 1 --seed 7 --policy greedy --start-tier 2 "
                   "--start-value 1024`",
                   0),
      0u)
      << script.substr(0, 200);
}

TEST(SimulatorProgram, BadArgumentsGiveOneLineAndStatusTwo) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  store_test::TempDir dir;
  // A regular file where a folder is expected: the "/sub" case below cannot create a directory
  // beneath it.
  store_test::WriteBytes(dir.Path() / "file", "");
  // The last two counts do not fit in 32 bits. 4294967297 is 2^32 + 1, which would turn into a
  // valid count of 1 if it were cut down to 32 bits.
  const std::vector<std::string> bad = {
      "--simulate 0",
      "--simulate -4",
      "--simulate many",
      "--simulate 3 --policy clever",
      "--policy greedy",
      "--simulate 3 --out " + dir / "file" + "/sub",
      "--simulate 2 --record " + dir / "game.script",
      "--simulate 3 --start-tier 8",
      "--simulate 3 --start-value 512",
      "--start-value 1024",
      "--out " + dir / "out",
      "--compare " + dir.Path().string(),
      "--compare " + dir / "file" + " --out " + dir / "out",
      "--compare " + dir.Path().string() + " --out " + dir / "out",
      "--simulate 3 --compare " + dir.Path().string() + " --out " + dir / "out",
      "--simulate 3 --threads 0",
      "--simulate 4294967297",
      "--simulate 99999999999"};
  // EXPECT rather than ASSERT lets the remaining cases run after one fails.
  for (const std::string& args : bad) {
    const auto run = program_test::RunProgram(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
    EXPECT_EQ(run.out, "") << args;
  }
}

}  // namespace
