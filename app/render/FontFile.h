#pragma once

#include <optional>
#include <string>
#include <vector>

namespace upmerge::render {

// The one font the game draws all its text with: it covers Latin, Chinese and Japanese.
inline constexpr const char* kFontFileName = "wqy-microhei.ttc";
inline constexpr const char* kFontPackage = "fonts-wqy-microhei";

// The folders searched for the font, most likely first: the Debian package's folder, then the
// system and user font folders (searched recursively).
std::vector<std::string> FontSearchDirs();
// The path of the font file, or nothing when none of `dirs` holds it.
std::optional<std::string> FindFontFile(const std::vector<std::string>& dirs);
// The message for a missing font, naming the package that provides it.
std::string MissingFontMessage();

}  // namespace upmerge::render
