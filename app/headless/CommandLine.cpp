/*
 * Turns the command line into filled Options, or into an exit status when the program should end.
 * ParseCommandLine builds a CLI11 parser, and AddOptions and AddSimulatorOptions bind options to
 * fields and attach the checks that run during parsing. A check accepts a text by returning an
 * empty string; any other string is the reason shown in the error. Rules that "needs" and
 * "excludes" cannot express are tested after the parse, once the fields hold their values.
 */
#include "app/headless/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/common/GameHost.h"
#include "game/players/Policies.h"
#include "game/profile/StartOffers.h"

namespace upmerge::app {
namespace {

constexpr int kMaxWindowSide = 16384;

// "WxH" with both sides from 1 to kMaxWindowSide.
bool ParseWindow(const std::string& text, Options& options) {
  int width = 0;
  int height = 0;
  char end = 0;
  // The extra %c catches trailing text: "800x600" converts two items and passes, "800x600px"
  // converts a third and is refused, and "800x" stops at one.
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &end) != 2) return false;
  if (width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide) return false;
  options.windowWidth = width;
  options.windowHeight = height;
  return true;
}

const CLI::Validator kWindowSize(
    [](std::string& text) {
      // A check only gives a verdict, so the size goes into a throwaway Options; ParseCommandLine
      // fills the real one after the parse.
      Options probe;
      return ParseWindow(text, probe) ? std::string() : "not a window size WxH: " + text;
    },
    "");

const CLI::Validator kPolicy(
    [](std::string& text) {
      // The parsed policy and time are dropped here; the option itself keeps the text.
      players::Policy policy;
      double ms = 0;
      return players::ParsePolicy(text, policy, ms)
                 ? std::string()
                 : "not random, greedy, expert or expert:MS: " + text;
    },
    "");

// A check with no text of its own in the option list.
CLI::Validator Quiet(CLI::Validator check) {
  // CLI11 appends a check's description to the option's value name in the help, which would repeat
  // the choices already written there. The check itself still applies.
  return check.description("");
}

// From 0001-01-01 to 9999-12-31: the clock's seconds, its calendar dates and its texts hold
// every moment of that span, and the game's clock moves on from it.
constexpr double kEarliestTime = -62135596800;
constexpr double kLatestTime = 253402300799;

const CLI::Validator kUnixTime(
    [](std::string& text) {
      const double value = std::strtod(text.c_str(), nullptr);
      // Written as a test for being inside the range, so a NaN, which fails every comparison, is
      // refused too.
      return value >= kEarliestTime && value <= kLatestTime
                 ? std::string()
                 : "not a Unix time from year 1 to 9999: " + text;
    },
    "");

const CLI::Validator kNotEmpty(
    [](std::string& text) { return text.empty() ? std::string("an empty value") : std::string(); },
    "");

// A count of one or more: says so plainly instead of quoting the largest number there is.
const CLI::Validator kAtLeastOne(
    [](std::string& text) {
      char* end = nullptr;
      const long long value = std::strtoll(text.c_str(), &end, 10);
      // The whole text must be used up by the number: "4x" leaves end on the x and is refused, as
      // are "0" and "-3" by their value.
      return !text.empty() && *end == 0 && value >= 1 ? std::string()
                                                      : "must be at least 1, not " + text;
    },
    "");

// Each option's name and value on one line and what it does beside or under it, its choices
// named once, in its value; an option that works only with another says so in its text.
class HelpFormatter final : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* opt) const override {
    // A flag takes no value, so nothing is printed after its name.
    if (opt->get_type_size() == 0 || opt->get_type_name().empty()) return "";
    return " " + opt->get_type_name();
  }
  std::string make_option_desc(const CLI::Option* opt) const override {
    std::string text = opt->get_description();
    // The needed options come from the parser's own links, so an option with needs(simulate) gets
    // " (with --simulate)" without repeating that in its description.
    for (const CLI::Option* needed : opt->get_needs()) text += " (with " + needed->get_name() + ")";
    return text;
  }
};

// The options for simulated games, and for the files made from them. The pointers kept from
// add_option serve the needs and excludes links of later options, so --simulate and --out must be
// added before the options that refer to them.
void AddSimulatorOptions(CLI::App& app, Options& options) {
  CLI::Option* simulate =
      app.add_option("--simulate", options.simulate, "Play N whole games without a window")
          ->type_name("N")
          ->check(kAtLeastOne);
  app.add_option("--policy", options.policy, "How simulated games pick their road")
      ->type_name("random|greedy|expert[:MS]")
      ->check(kPolicy)
      ->needs(simulate);
  app.add_option("--threads", options.threads, "Threads of the simulator, one per core by default")
      ->type_name("T")
      ->check(kAtLeastOne)
      ->needs(simulate);
  app.add_option("--start-tier", options.startTier, "Base power the simulated games start with")
      ->type_name("K")
      ->check(Quiet(CLI::Range(1, 7)))
      ->needs(simulate);
  std::vector<int> starts;
  std::string startChoices;
  for (const StartOffer& offer : kStartOffers) {
    starts.push_back(static_cast<int>(offer.value));
    // Offers of 8 and 16 would read "8|16". The help text and the accepted values are built in the
    // same loop, so they cannot differ.
    startChoices += (startChoices.empty() ? "" : "|") + std::to_string(starts.back());
  }
  app.add_option("--start-value", options.startValue,
                 "First block of the simulated games, bought in the start-from chooser")
      ->type_name(startChoices)
      ->check(Quiet(CLI::IsMember(starts)))
      ->needs(simulate);
  // Not tied to --simulate here, because --compare uses the folder as well; ParseCommandLine tests
  // that one of the two is present.
  CLI::Option* out = app.add_option("--out", options.outDir,
                                    "Folder for the simulator's table, summary and charts")
                         ->type_name("DIR")
                         ->check(kNotEmpty);
  app.add_option("--compare", options.compare,
                 "Draw the simulator runs in these --out folders side by side, as compare.png")
      ->type_name("DIR...")
      ->expected(1, 4)
      ->check(Quiet(CLI::ExistingDirectory))
      ->excludes(simulate)
      ->needs(out);
  // Has no needs link, since it also works for play in the window; the combinations it does not
  // allow are refused after the parse.
  app.add_option("--record", options.record,
                 "Write the simulated game, or the play in the window, as a driver script")
      ->type_name("FILE")
      ->check(kNotEmpty);
}

// The parser keeps references to `options` and `window` and writes to them while parsing, so both
// must outlive the parse call.
void AddOptions(CLI::App& app, Options& options, std::string& window) {
  app.add_flag("--headless", options.headless, "Run without a window, driven by a script");
  app.add_option("--data-dir", options.dataDir, "Folder of the saved-value store")
      ->type_name("DIR")
      ->check(kNotEmpty);
  app.add_option("--seed", options.seed, "Seed of the game's random source")->type_name("N");
  // One list gives both the choices shown in the help and the values the check accepts.
  const std::vector<std::string> scenes = SceneNames();
  std::string sceneChoices;
  for (const std::string& name : scenes) sceneChoices += (sceneChoices.empty() ? "" : "|") + name;
  app.add_option("--scene", options.scene, "First screen (default: LoadingScene)")
      ->type_name(sceneChoices)
      ->check(Quiet(CLI::IsMember(scenes)));
  app.add_option("--system-language", options.systemLanguage,
                 "Device language as a locale tag (default: LC_ALL, LC_MESSAGES, LANG)")
      ->type_name("TAG");
  app.add_option("--system-color-scheme", options.systemColorScheme,
                 "Colour scheme the system prefers (default: the desktop's, light headless)")
      ->type_name("light|dark")
      ->check(Quiet(CLI::IsMember({"light", "dark"})));
  app.add_flag("--system-reduced-motion", options.systemReducedMotion,
               "The system asks for reduced motion");
  app.add_option("--now", options.now, "Wall clock at start (default: the real time)")
      ->type_name("UNIX_SECONDS")
      ->check(kUnixTime);
  app.add_option("--script", options.script, "Headless commands (default: standard input)")
      ->type_name("FILE")
      ->check(Quiet(CLI::ExistingFile));
  app.add_option("--assets", options.assetsDir, "Game data folder")
      ->type_name("DIR")
      ->check(Quiet(CLI::ExistingDirectory));
  // Bound to a plain string because one text fills two fields, the width and the height.
  app.add_option("--window", window, "Window size in pixels")->type_name("WxH")->check(kWindowSize);
  CLI::Option* noAds = app.add_flag("--no-ads", options.noAds, "Show no simulated adverts");
  app.add_flag("--ads", options.allAds,
               "Show every simulated advert's card in the window, not only rewarded ones")
      ->excludes(noAds);
  app.add_flag("--safe-area", options.safeArea, "Simulate a phone's notch and home bar");
  app.add_flag("--verbose", options.verbose,
               "Show information lines on the console too, not only in the log file (window)");
  AddSimulatorOptions(app, options);
  app.set_version_flag("--version", std::string("upmerge ") + UPMERGE_VERSION);
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options,
                                    std::ostream& out, std::ostream& err) {
  CLI::App app("Upmerge, a merge puzzle game", "upmerge");
  app.formatter(std::make_shared<HelpFormatter>());
  std::string window;
  AddOptions(app, options, window);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    out << (dynamic_cast<const CLI::CallForVersion*>(&done) ? done.what() : app.help()) << '\n';
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "upmerge: " << e.what() << " (see upmerge --help)\n";
    return 2;
  }
  if (options.record && options.headless) {
    err << "upmerge: --record writes the play in the window or a simulated game, not a headless "
           "run\n";
    return 2;
  }
  // An empty compare list means that --compare was not given.
  if (options.outDir && !options.simulate && options.compare.empty()) {
    err << "upmerge: --out is for the simulator: use it with --simulate or --compare\n";
    return 2;
  }
  // Without --simulate the recording is of the play in the window, so the count is only tested
  // when there is one.
  if (options.record && options.simulate && *options.simulate != 1) {
    err << "upmerge: --record writes one game: use it with --simulate 1\n";
    return 2;
  }
  // Counts the option's appearances instead of comparing values, so a seed that equals the default
  // still registers as given.
  options.seedGiven = app.count("--seed") > 0;
  options.windowGiven = app.count("--window") > 0;
  // The text has already passed the same parser as a check, so the result needs no test. Without
  // --window the string is empty and the size in `options` stays as it was.
  if (!window.empty()) ParseWindow(window, options);
  return std::nullopt;
}

}  // namespace upmerge::app
