#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace upmerge::app {

// What the store's files are kept aside as, beside them: damaged ones, and the ones left at the
// store's name when its file was deleted or replaced under the game.
inline constexpr const char* kDamagedAside = "corrupt";
inline constexpr const char* kLeftAside = "orphan";

// Renames the store file `file` and its journal files, those that exist, to one free name
// `<file>.<label>-<local time>`, keeping them together. That name, or none with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const char* label,
                                               std::string& error);
// Copies them byte for byte under such a name instead, leaving them in place.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, const char* label,
                                               std::string& error);

// Removes the files kept aside as `aside`.
void RemoveAside(const std::filesystem::path& aside);

}  // namespace upmerge::app
