/*
 * Gathers the summaries of several simulator runs and has them drawn as one chart. RunComparison
 * reads the folders through ReadRun in the order given and stops at the first that fails, before
 * it makes the output folder. The runs keep that order on their way to WriteComparison.
 */
#include "app/simulate/Comparison.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/simulate/Charts.h"

namespace upmerge::app {
namespace {

namespace fs = std::filesystem;

// A run's name: its policy, and how its games started when not as a fresh store's.
std::string RunName(const nlohmann::json& summary) {
  std::string name = summary.at("policy").get<std::string>();
  if (const int tier = summary.value("startTier", 1); tier > 1) {
    name += " tier " + std::to_string(tier);
  }
  // A null start value counts as none, the same as a missing key.
  if (const auto value = summary.find("startValue"); value != summary.end() && !value->is_null()) {
    name += " from " + std::to_string(value->get<int64_t>());
  }
  return name;
}

bool ReadRun(const fs::path& dir, RunCounts& run, std::string& error) {
  const fs::path path = dir / "summary.json";
  std::ifstream file(path);
  // With exceptions off, a missing or malformed file gives a discarded value instead of a throw;
  // the first at() in RunName then throws inside the try, so this ends in the same error as a
  // missing field.
  const nlohmann::json summary = nlohmann::json::parse(file, nullptr, false);
  try {
    run.name = RunName(summary);
    run.firstSeed = summary.at("firstSeed").get<uint32_t>();
    run.games = summary.at("games").get<int64_t>();
    run.meanScore = summary.at("score").at("mean").get<double>();
    for (const auto& [value, count] : summary.at("highestBlock").at("games").items()) {
      // JSON object keys are text, so each is turned back into its number; a key that is no number
      // throws and fails the read.
      run.highestBlock[std::stod(value)] = count.get<int64_t>();
    }
    for (const auto& [tier, count] : summary.at("highestTier").at("games").items()) {
      run.highestTier[std::stoi(tier)] = count.get<int64_t>();
    }
  } catch (const std::exception&) {
    error = "cannot read a simulator's summary from " + path.string();
    return false;
  }
  return true;
}

}  // namespace

int RunComparison(const Options& options, std::ostream& err, Screenshotter* shots) {
  std::vector<RunCounts> runs(options.compare.size());
  std::string error;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!ReadRun(options.compare[i], runs[i], error)) {
      err << "upmerge: " << error << '\n';
      return 2;
    }
  }
  std::error_code ec;
  fs::create_directories(*options.outDir, ec);
  const std::string path = (fs::path(*options.outDir) / "compare.png").string();
  if (!shots) error = "the chart cannot be drawn without the renderer";
  if (!shots || !WriteComparison(runs, path, *shots, error)) {
    err << "upmerge: " << error << '\n';
    return 2;
  }
  return 0;
}

}  // namespace upmerge::app
