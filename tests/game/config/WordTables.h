#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/config/CfgMgr.h"
#include "game/config/LocalLanguage.h"

namespace config_tests {

// The resource path of a language's word table.
inline std::string WordPath(LocalLanguage lan) {
  return std::string("Cfg/Language/") + LanguageName(lan) + "/" + CfgMgr::UIWordCfgName;
}

// A word file holding these (ID, word) records, in order.
inline std::string WordFile(const std::vector<std::pair<int, std::string>>& words) {
  nlohmann::json records = nlohmann::json::array();
  for (const auto& [id, word] : words)
    records.push_back({{"ID", std::to_string(id)}, {"Word", word}});
  return records.dump();
}

// The word of record `id`, or "<none>" when the manager has none.
inline std::string WordOf(const CfgMgr& mgr, int id) {
  const UIWordCfg* cfg = mgr.Get<UIWordCfg>(CfgType::UIWord, id);
  return cfg ? cfg->Word : "<none>";
}

}  // namespace config_tests
