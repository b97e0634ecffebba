#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DriverHarness.h"
#include "app/StoreTempDir.h"
#include "app/headless/CommandLine.h"
#include "support/ZoneGuard.h"

// End-to-end scenarios of the headless driver. Each tests/scenarios/NAME.script is a driver
// script; it runs with a fixed seed, clock and language and an in-memory store, must end with
// status 0 and nothing on standard error, and the last line it prints must be a JSON object
// holding every member of NAME.expect with the same value. Usually the last line is a `dump`;
// a `pref dump` checks the saves instead. An optional NAME.args holds command-line options that
// the scenario runs with on top of the fixed ones, and an optional NAME.env the local time zone,
// as the line TZ=ZONE.
namespace {

namespace fs = std::filesystem;

fs::path ScenarioDir() {
  return fs::path(__FILE__).parent_path().parent_path() / "scenarios";
}

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(ScenarioDir(), ec)) {
    if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

upmerge::app::Options ScenarioOptions(const fs::path& base) {
  upmerge::app::Options options = driver_test::TestOptions();
  const fs::path argsFile = fs::path(base).concat(".args");
  if (!fs::exists(argsFile)) return options;
  std::istringstream words(store_test::ReadBytes(argsFile));
  std::vector<std::string> args{"upmerge"};
  for (std::string word; words >> word;) args.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(
      upmerge::app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err),
      std::nullopt)
      << err.str();
  options.seedGiven = true;  // the fixed seed holds unless the scenario gives its own
  return options;
}

// The time zone of NAME.env, if the scenario has one.
std::optional<std::string> ScenarioZone(const fs::path& base) {
  const fs::path envFile = fs::path(base).concat(".env");
  if (!fs::exists(envFile)) return std::nullopt;
  std::istringstream lines(store_test::ReadBytes(envFile));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("TZ=", 0) == 0) return line.substr(3);
  }
  ADD_FAILURE() << envFile << " holds no TZ= line";
  return std::nullopt;
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, EndsInTheExpectedState) {
  const fs::path base = ScenarioDir() / GetParam();
  const std::string expectText = store_test::ReadBytes(fs::path(base).concat(".expect"));
  ASSERT_TRUE(nlohmann::json::accept(expectText)) << GetParam() << ".expect is not JSON";
  const auto expected = nlohmann::json::parse(expectText);
  ASSERT_TRUE(expected.is_object()) << GetParam() << ".expect is not an object";

  std::optional<testing_support::ZoneGuard> zone;
  if (const auto tz = ScenarioZone(base)) zone.emplace(tz->c_str());
  const auto run = driver_test::RunScript(store_test::ReadBytes(fs::path(base).concat(".script")),
                                          ScenarioOptions(base));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = run.OutLines();
  ASSERT_FALSE(lines.empty()) << "the script prints nothing";
  ASSERT_TRUE(nlohmann::json::accept(lines.back())) << lines.back();
  const auto last = nlohmann::json::parse(lines.back());
  for (const auto& [key, value] : expected.items()) {
    EXPECT_EQ(last.value(key, nlohmann::json("<missing>")), value) << key;
  }
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, testing::ValuesIn(ScenarioNames()), TestName);

}  // namespace
