#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// The game's files depend on each other one way: no circle of includes, inside a folder of
// game/ or across folders, and nothing in game/ reaches up into the screen data or the
// frontends. A file here is a header with its source (game/board/GameManager).
namespace {

namespace fs = std::filesystem;

using Graph = std::map<std::string, std::set<std::string>>;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

std::string Unit(const fs::path& relative) {
  return relative.parent_path().string() + "/" + relative.stem().string();
}

// Every game file's includes of other game files, and every include from outside game/ and the
// engine.
Graph ReadGraph(std::vector<std::string>& upward) {
  Graph graph;
  const std::string include = "#include \"";
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "game")) {
    const fs::path file = entry.path();
    if (file.extension() != ".h" && file.extension() != ".cpp") continue;
    const std::string unit = Unit(fs::relative(file, kRoot));
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(include, 0) != 0) continue;
      const size_t end = line.find('"', include.size());
      const std::string target = line.substr(include.size(), end - include.size());
      if (target.rfind("game/", 0) == 0) {
        if (Unit(target) != unit) graph[unit].insert(Unit(target));
      } else if (target.rfind("engine/", 0) != 0) {
        upward.push_back(unit + " includes " + target);
      }
    }
  }
  return graph;
}

// The circles of the graph (its strongly connected parts of more than one file).
std::vector<std::set<std::string>> Circles(const Graph& graph) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::set<std::string>> circles;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    const auto edges = graph.find(v);
    for (const std::string& w : edges == graph.end() ? std::set<std::string>{} : edges->second) {
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        low[v] = std::min(low[v], index[w]);
      }
    }
    if (low[v] != index[v]) return;
    std::set<std::string> part;
    for (std::string w; w != v;) {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      part.insert(w);
    }
    if (part.size() > 1) circles.push_back(part);
  };
  for (const auto& [v, edges] : graph) {
    if (!index.count(v)) visit(v);
  }
  return circles;
}

TEST(IncludeGraph, NoCircleAndNothingReachesUp) {
  std::vector<std::string> upward;
  const Graph graph = ReadGraph(upward);
  ASSERT_FALSE(graph.empty()) << "no game files under " << kRoot;
  for (const std::string& reach : upward) ADD_FAILURE() << reach;
  for (const std::set<std::string>& circle : Circles(graph)) {
    std::string files;
    for (const std::string& unit : circle) files += " " + unit;
    ADD_FAILURE() << "a circle of includes:" << files;
  }
}

}  // namespace
