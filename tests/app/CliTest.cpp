/*
 * Checks how command-line arguments become options, first inside the test process and then with
 * the built program. Parse feeds a list of arguments to ParseCommandLine and hands back the
 * status, the options and both texts, so the tests that use it need no second process. An empty
 * status means that parsing went through; 0 or 2 is the status to end with. The CliProgram tests
 * start the program itself and are skipped when none is given. The last of them builds up an
 * install tree in stages, each resting on the one before.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"
#include "app/StoreTempDir.h"
#include "app/headless/CommandLine.h"

namespace {

using upmerge::app::Options;

struct Parsed {
  std::optional<int> status;
  Options options;
  std::string out;
  std::string err;
};

Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "upmerge");
  std::vector<const char*> argv;
  // The pointers refer to the strings in args, so the program name has to go in first: an
  // insertion after this loop could move the strings and leave argv dangling.
  for (const auto& arg : args) argv.push_back(arg.c_str());
  Parsed parsed;
  std::ostringstream out;
  std::ostringstream err;
  parsed.status = upmerge::app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(),
                                                 parsed.options, out, err);
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

TEST(Cli, EveryOptionFillsItsField) {
  store_test::TempDir dir;
  // The script has to exist, since a path to no file is a bad argument (see the list below); the
  // saves folder is named without being created.
  store_test::WriteBytes(dir.Path() / "play.script", "dump\n");
  const auto parsed =
      Parse({"--headless", "--data-dir", dir / "saves", "--seed", "42", "--scene", "GameScene",
             "--system-language", "zh-TW", "--now", "1767225600.5", "--script", dir / "play.script",
             "--assets", dir.Path().string(), "--window", "360x640", "--no-ads", "--verbose"});
  // This asks whether there is a status, not what it is: an optional holding 0 counts as true and
  // would fail here as well.
  ASSERT_FALSE(parsed.status) << parsed.err;
  const Options& o = parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, dir / "saves");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.scene, "GameScene");
  EXPECT_EQ(o.systemLanguage, "zh-TW");
  // A double holds this half second exactly, so plain equality is enough.
  EXPECT_EQ(o.now, 1767225600.5);
  EXPECT_EQ(o.script, dir / "play.script");
  EXPECT_EQ(o.assetsDir, dir.Path().string());
  EXPECT_EQ(o.windowWidth, 360);
  EXPECT_EQ(o.windowHeight, 640);
  EXPECT_TRUE(o.noAds);
  EXPECT_TRUE(o.verbose);
}

TEST(Cli, WithoutOptionsTheDefaultsHold) {
  const auto parsed = Parse({});
  ASSERT_FALSE(parsed.status);
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_FALSE(parsed.options.seedGiven);
  EXPECT_EQ(parsed.options.scene, "LoadingScene");
  EXPECT_FALSE(parsed.options.dataDir);
  EXPECT_EQ(parsed.options.windowWidth, 450);
}

class CliBadArguments : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliBadArguments, EndWithOneLineAndStatusTwo) {
  const auto parsed = Parse(GetParam());
  EXPECT_EQ(parsed.status, 2);
  EXPECT_EQ(parsed.out, "");
  // A backward search from position 0 can match only at the start, which makes this a prefix test.
  // It must also stop the test on an empty text, for which size() - 1 below would wrap round to
  // npos and compare equal.
  ASSERT_EQ(parsed.err.rfind("upmerge: ", 0), 0u) << parsed.err;
  // The first line break is the last character, so there is exactly one line.
  EXPECT_EQ(parsed.err.find('\n'), parsed.err.size() - 1) << parsed.err;
}

// Some of these read well as numbers and fail on their range: 4294967296 is 2^32, one past the
// largest 32-bit unsigned value, inf and 1e300 are valid doubles, and 0x800 gives a window of
// width 0.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliBadArguments,
    testing::Values(
        std::vector<std::string>{"--fly"}, std::vector<std::string>{"stray"},
        std::vector<std::string>{"--seed"}, std::vector<std::string>{"--data-dir", ""},
        std::vector<std::string>{"--seed", "x"}, std::vector<std::string>{"--seed", "-1"},
        std::vector<std::string>{"--seed", "4294967296"},
        std::vector<std::string>{"--scene", "Menu"}, std::vector<std::string>{"--now", "soon"},
        std::vector<std::string>{"--now", "inf"}, std::vector<std::string>{"--now", "1e300"},
        std::vector<std::string>{"--now", "-1e20"}, std::vector<std::string>{"--window", "450"},
        std::vector<std::string>{"--window", "0x800"},
        std::vector<std::string>{"--window", "450x800x2"},
        std::vector<std::string>{"--script", "/no/such/file"},
        std::vector<std::string>{"--assets", "/no/such/folder"}));

TEST(Cli, HelpListsEveryOption) {
  const auto parsed = Parse({"--help"});
  EXPECT_EQ(parsed.status, 0);
  for (const char* option :
       {"--headless", "--data-dir", "--seed", "--scene", "--system-language", "--now", "--script",
        "--assets", "--window", "--no-ads", "--verbose", "--help", "--version"}) {
    EXPECT_NE(parsed.out.find(option), std::string::npos) << option;
  }
}

// Each option's value names its choices once, and nothing is run into the option's text.
TEST(Cli, HelpGivesEachOptionItsValueAndItsTextApart) {
  const std::string help = Parse({"--help"}).out;
  EXPECT_EQ(help.find("Needs"), std::string::npos) << help;
  EXPECT_EQ(help.find(":{"), std::string::npos) << help;
  // The line break in the pattern makes the value the last thing on its line, so a description
  // running on behind it fails.
  EXPECT_NE(help.find("--policy random|greedy|expert[:MS]\n"), std::string::npos) << help;
  EXPECT_NE(help.find("--system-color-scheme light|dark\n"), std::string::npos) << help;
  EXPECT_NE(help.find("(with --simulate)"), std::string::npos) << help;
}

TEST(Cli, CountsSayTheyStartAtOne) {
  for (const auto& args : {std::vector<std::string>{"--simulate", "0"},
                           std::vector<std::string>{"--simulate", "1", "--threads", "0"}}) {
    const auto parsed = Parse(args);
    EXPECT_EQ(parsed.status, 2);
    // The last two arguments are the option at fault and its 0, so size() - 2 picks the name:
    // index 0, --simulate, in the first case and index 2, --threads, in the second.
    EXPECT_NE(parsed.err.find(args[args.size() - 2] + ": must be at least 1, not 0"),
              std::string::npos)
        << parsed.err;
  }
}

TEST(Cli, VersionPrintsTheProgramVersion) {
  const auto parsed = Parse({"--version"});
  EXPECT_EQ(parsed.status, 0);
  EXPECT_EQ(parsed.out, std::string("upmerge ") + UPMERGE_VERSION + "\n");
}

TEST(CliProgram, ExitStatusesOfTheRealProgram) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  const auto help = program_test::RunProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);

  EXPECT_EQ(program_test::RunProgram("--headless --fly").status, 2);

  const auto script =
      program_test::RunProgram("--headless --seed 1 --scene GameScene", "frames 1\ndump\nfly\n");
  EXPECT_EQ(script.status, 2);
  EXPECT_EQ(script.err, "line 3: unknown command: fly\n");
  EXPECT_EQ(nlohmann::json::parse(script.out)["scene"], "GameScene");
}

// The program finds its data from its own place: beside it, or where an install lays it out
// (share/upmerge/assets beside the program's folder); without either it says so.
TEST(CliProgram, FindsItsDataFromItsOwnPlace) {
  if (!program_test::HaveProgram()) GTEST_SKIP() << "UPMERGE_BIN is not set";
  namespace fs = std::filesystem;
  // A path cannot be built from a null pointer, so the skip above has to come first.
  const fs::path built = std::getenv("UPMERGE_BIN");
  store_test::TempDir dir;
  const fs::path program = dir.Path() / "root/games/upmerge";
  fs::create_directories(program.parent_path());
  // The built program has an assets folder beside it; the copy goes to a folder of its own with
  // nothing beside it.
  fs::copy_file(built, program);
  const std::string args = "--headless --scene GameScene --seed 1 --system-language ja";
  const std::string script = "frames 1\ndump\n";

  const auto alone = program_test::RunProgramAt(program, args, script);
  // Missing data gives status 1, apart from the 2 of a bad argument or script line.
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(alone.err, "upmerge: the game data is missing: no folder " +
                           (dir / "root/share/upmerge/assets") + " (give --assets DIR)\n");

  fs::create_directories(dir.Path() / "root/share/upmerge/assets");
  const auto empty = program_test::RunProgramAt(program, args, script);
  EXPECT_EQ(empty.status, 1);
  // The run asks for ja, but the missing file it names is the English table.
  EXPECT_EQ(empty.err, "upmerge: the game data is missing: no file " +
                           (dir / "root/share/upmerge/assets/Cfg/Language/English") +
                           "/界面文字配置表.json (give --assets DIR)\n");
  // remove deletes a folder only when it is empty and throws otherwise, so this also fails if the
  // run above left anything there.
  fs::remove(dir.Path() / "root/share/upmerge/assets");
  fs::copy(built.parent_path() / "assets", dir.Path() / "root/share/upmerge/assets",
           fs::copy_options::recursive);
  const auto installed = program_test::RunProgramAt(program, args, script);
  EXPECT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(installed.out.find("no text resource"), std::string::npos) << installed.out;
}

}  // namespace
