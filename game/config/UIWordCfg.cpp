/*
 * Reads one word record from JSON, refusing it on a missing member, a wrong type or an unparsable
 * ID.
 */
#include "game/config/UIWordCfg.h"

#include <nlohmann/json.hpp>

bool UIWordCfg::Parse(const nlohmann::json& data) {
  if (!data.is_object()) return false;
  const auto idMember = data.find("ID");
  const auto wordMember = data.find("Word");
  if (idMember == data.end() || wordMember == data.end()) return false;
  if (!idMember->is_string() || !wordMember->is_string()) return false;
  const std::optional<int32_t> parsed = ParseInt(idMember->get_ref<const std::string&>());
  if (!parsed) return false;
  // Assigned only after every check, so a refused record keeps its old fields.
  id = *parsed;
  Word = wordMember->get<std::string>();
  return true;
}
