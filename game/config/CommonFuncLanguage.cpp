/*
 * Decides which language the game uses. A valid stored choice wins; otherwise the device's locale
 * is mapped to one of three languages and written to the preferences, so later calls find it
 * there.
 */
#include "game/config/CommonFuncLanguage.h"

#include <cctype>

#include "engine/Prefs.h"
#include "engine/World.h"

namespace CommonFunc {

// Only the part before the first separator counts, in lower case: "ja_JP.UTF-8" gives "ja", so
// Japanese. An empty or unlisted tag gives English.
LocalLanguage LanguageForLocale(const std::string& localeTag) {
  std::string lang;
  for (char c : localeTag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    // std::tolower is undefined for negative values other than EOF, hence the unsigned cast.
    lang.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (lang == "zh") return LocalLanguage::Chinese;
  if (lang == "ja") return LocalLanguage::Japanese;
  return LocalLanguage::English;
}

LocalLanguage GetLocalLanguage(engine::World& world) {
  return LanguageForLocale(world.services().device->SystemLanguage());
}

std::optional<LocalLanguage> StoredLanguage(const engine::PrefsStore& store) {
  if (!store.HasKey(UseLanguage)) return std::nullopt;
  const int32_t stored = store.GetInt(UseLanguage, -1);
  // A value no game writes (another type, or outside the three languages) reads as absent.
  if (stored < 0 || stored > 2) return std::nullopt;
  // The range check above makes this cast land on a named language.
  return static_cast<LocalLanguage>(stored);
}

LocalLanguage GetUseLanguage(engine::World& world) {
  if (const auto stored = StoredLanguage(*world.services().prefs)) return *stored;
  const LocalLanguage lan = GetLocalLanguage(world);
  SetUseLanguage(world, lan);
  return lan;
}

void SetUseLanguage(engine::World& world, LocalLanguage lan) {
  world.services().prefs->SetInt(UseLanguage, static_cast<int32_t>(lan));
  world.services().prefs->Flush();
}

}  // namespace CommonFunc
