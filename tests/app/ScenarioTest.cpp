#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DriverHarness.h"
#include "app/StoreTempDir.h"

// End-to-end scenarios of the headless driver. Each tests/scenarios/NAME.script is a driver
// script; it runs with a fixed seed, clock and language and an in-memory store, must end with
// status 0 and nothing on standard error, and the last line it prints must be a JSON object
// holding every member of NAME.expect with the same value. Usually the last line is a `dump`;
// a `pref dump` checks the saves instead.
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

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, EndsInTheExpectedState) {
  const fs::path base = ScenarioDir() / GetParam();
  const std::string expectText = store_test::ReadBytes(fs::path(base).concat(".expect"));
  ASSERT_TRUE(nlohmann::json::accept(expectText)) << GetParam() << ".expect is not JSON";
  const auto expected = nlohmann::json::parse(expectText);
  ASSERT_TRUE(expected.is_object()) << GetParam() << ".expect is not an object";

  const auto run = driver_test::RunScript(store_test::ReadBytes(fs::path(base).concat(".script")));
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
