/*
 * Looks for the font file on disk: FontSearchDirs builds an ordered list of folders from the
 * environment, and FindFontFile returns the first match in it. The file system checks report
 * through error codes, so an absent folder means no match there instead of an exception.
 */
#include "app/render/FontFile.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace upmerge::render {
namespace fs = std::filesystem;

namespace {

// A variable set to an empty value counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

std::optional<std::string> FindIn(const fs::path& dir) {
  std::error_code ec;
  // The direct path is tried first, which can spare a walk through the tree.
  if (fs::is_regular_file(dir / kFontFileName, ec)) return (dir / kFontFileName).string();
  fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
  // A failed increment ends the walk, leaving the rest of this folder unsearched.
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == kFontFileName && it->is_regular_file(ec)) {
      return it->path().string();
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> FontSearchDirs() {
  const std::string home = EnvOr("HOME", "");
  std::vector<std::string> dirs = {"/usr/share/fonts/truetype/wqy"};
  std::stringstream dataDirs(EnvOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
  for (std::string dir; std::getline(dataDirs, dir, ':');) {
    // An empty piece, as in "/a::/b", would otherwise become "/fonts" at the root.
    if (!dir.empty()) dirs.push_back(dir + "/fonts");
  }
  if (!home.empty()) {
    dirs.push_back(EnvOr("XDG_DATA_HOME", home + "/.local/share") + "/fonts");
    dirs.push_back(home + "/.fonts");
  }
  return dirs;
}

std::optional<std::string> FindFontFile(const std::vector<std::string>& dirs) {
  for (const std::string& dir : dirs) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    if (auto found = FindIn(dir)) return found;
  }
  return std::nullopt;
}

std::string MissingFontMessage() {
  return std::string("the font ") + kFontFileName + " was not found; install the package " +
         kFontPackage + " (apt-get install " + kFontPackage + ")";
}

}  // namespace upmerge::render
