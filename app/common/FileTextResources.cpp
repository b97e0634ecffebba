/*
 * Loads a named JSON text whole from under the assets folder, giving none for a refused name or a
 * file that does not open.
 */
#include "app/common/FileTextResources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace upmerge::app {
namespace {

bool ClimbsOut(const std::string& path) {
  // Compares whole path components: "a/../b" is refused, while "a..b" is an ordinary name.
  for (const auto& part : std::filesystem::path(path)) {
    if (part == "..") return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> FileTextResources::Read(const std::string& path) const {
  if (path.empty() || ClimbsOut(path)) return std::nullopt;
  std::ifstream in(std::filesystem::path(assetsDir_) / (path + ".json"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace upmerge::app
