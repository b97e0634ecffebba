#pragma once

#include <optional>
#include <string>

#include "game/config/LocalLanguage.h"

namespace engine {
class PrefsStore;
class World;
}  // namespace engine

// The language operations of the game's utility class: which language the player uses.
namespace CommonFunc {

// The stored key of the chosen language.
inline constexpr const char* UseLanguage = "UseLanguage";

// The language for the device's system language (a locale tag such as "zh-TW" or "ja_JP.UTF-8").
LocalLanguage LanguageForLocale(const std::string& localeTag);
LocalLanguage GetLocalLanguage(engine::World& world);
// The stored choice, if there is a valid one; reads only.
std::optional<LocalLanguage> StoredLanguage(const engine::PrefsStore& store);
// The stored choice; on the first run the device language, which is stored at once.
LocalLanguage GetUseLanguage(engine::World& world);
void SetUseLanguage(engine::World& world, LocalLanguage lan);

}  // namespace CommonFunc
