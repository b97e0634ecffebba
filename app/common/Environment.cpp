/*
 * Answers questions about the machine from environment variables, the file system and the clock.
 * Folder lookups go from the most specific source to a fallback. They return text without creating
 * anything, and FindAssetsDir may name a folder that does not exist, which MissingGameData then
 * reports.
 */
#include "app/common/Environment.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "game/config/CfgMgr.h"
#include "game/config/LocalLanguage.h"

namespace upmerge::app {
namespace {

namespace fs = std::filesystem;

// An environment variable that holds an absolute path, or none.
std::optional<fs::path> AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  fs::path path(value);
  // A relative value counts as unset, so the result never depends on the working directory: with
  // XDG_DATA_HOME=saves and HOME=/home/me, UserDir gives /home/me/.local/share/upmerge.
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<fs::path> ExecutableDir() {
  std::error_code ec;
  // Linux keeps this link to the running program, so the folder is found whatever directory it was
  // started from.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return exe.parent_path();
}

// The game's folder in an XDG base folder: $`xdg`/upmerge, else ~/`underHome`/upmerge.
std::optional<std::string> UserDir(const char* xdg, const char* underHome) {
  if (auto base = AbsoluteFromEnv(xdg)) return (*base / "upmerge").string();
  if (auto home = AbsoluteFromEnv("HOME")) return (*home / underHome / "upmerge").string();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DefaultUserDataDir() {
  return UserDir("XDG_DATA_HOME", ".local/share");
}

std::optional<std::string> DefaultUserStateDir() {
  return UserDir("XDG_STATE_HOME", ".local/state");
}

std::string FindAssetsDir(const std::optional<std::string>& given) {
  if (given) return *given;
  const std::optional<fs::path> dir = ExecutableDir();
  if (!dir) return "assets";
  std::error_code ec;
  if (fs::is_directory(*dir / "assets", ec)) return (*dir / "assets").string();
  // Folds the ".." parts by text alone, without looking at the disk.
  return (*dir / UPMERGE_ASSETS_FROM_PROGRAM).lexically_normal().string();
}

std::string MissingGameData(const std::string& assetsDir) {
  std::error_code ec;
  // With `ec` passed, a failed lookup reads as missing instead of throwing.
  if (!fs::is_directory(assetsDir, ec)) return "no folder " + assetsDir;
  for (LocalLanguage lan :
       {LocalLanguage::English, LocalLanguage::Chinese, LocalLanguage::Japanese}) {
    const fs::path words = fs::path(assetsDir) / "Cfg/Language" / LanguageName(lan) /
                           (std::string(CfgMgr::UIWordCfgName) + ".json");
    if (!fs::is_regular_file(words, ec)) return "no file " + words.string();
  }
  return "";
}

std::string LocalTimeText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // strftime returns 0 when the text and its terminator do not fit, and the buffer's contents are
  // then unspecified, so it must not be read.
  return std::strftime(text, sizeof text, format, &local) ? text : "";
}

std::string LanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The value is returned as it stands, for example ja_JP.UTF-8.
    if (value && *value) return value;
  }
  return "";
}

}  // namespace upmerge::app
