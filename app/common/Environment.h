#pragma once

#include <optional>
#include <string>

namespace upmerge::app {

// What the program learns from the machine it runs on: folders and the user's language.

// Where the desktop program keeps its saves: $XDG_DATA_HOME/upmerge, else
// ~/.local/share/upmerge; none when neither variable gives an absolute folder.
std::optional<std::string> DefaultUserDataDir();
// Where the desktop program keeps its log: $XDG_STATE_HOME/upmerge, else ~/.local/state/upmerge;
// none as above.
std::optional<std::string> DefaultUserStateDir();

// The game data folder: `given` when set, else assets/ beside the executable (the build tree),
// else the installed data folder relative to the executable (../share/upmerge/assets).
std::string FindAssetsDir(const std::optional<std::string>& given);

// What is missing of the game data in `assetsDir` (its folder, or a language's word file), or ""
// when nothing is.
std::string MissingGameData(const std::string& assetsDir);

// The local time now, written by strftime's `format` (at most 31 characters long).
std::string LocalTimeText(const char* format);

// The user's language from LC_ALL, LC_MESSAGES or LANG, the first that is set and not empty;
// "" when none is.
std::string LanguageFromEnvironment();

}  // namespace upmerge::app
