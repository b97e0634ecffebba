#include "app/common/FileTextResources.h"

#include <cstdio>
#include <memory>
#include <string_view>

namespace upmerge::app {
namespace {

// Whether a relative path has a ".." part. Plain C file calls rather than streams or path
// objects: the page links this, and streams would bring the locale machinery with them.
bool ClimbsOut(std::string_view path) {
  while (!path.empty()) {
    const size_t slash = path.find('/');
    if (path.substr(0, slash) == "..") return true;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return false;
}

}  // namespace

std::optional<std::string> FileTextResources::Read(const std::string& path) const {
  if (path.empty() || path.front() == '/' || ClimbsOut(path)) return std::nullopt;
  const std::string name = assetsDir_ + "/" + path + ".json";
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(name.c_str(), "rb"),
                                                           &std::fclose);
  if (!in) return std::nullopt;
  std::string text;
  char chunk[4096];
  while (const size_t got = std::fread(chunk, 1, sizeof chunk, in.get())) text.append(chunk, got);
  if (std::ferror(in.get())) return std::nullopt;
  return text;
}

}  // namespace upmerge::app
