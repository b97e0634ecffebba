/*
 * Reads one price record, whose numbers are held as JSON strings.
 */
#include "game/config/ItemPriceCfg.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace {

std::optional<int32_t> IntMember(const nlohmann::json& data, const char* name) {
  const auto member = data.find(name);
  // A bare JSON number is refused: "5" in quotes passes, 5 does not.
  if (member == data.end() || !member->is_string()) return std::nullopt;
  return BaseCfg::ParseInt(member->get_ref<const std::string&>());
}

}  // namespace

bool ItemPriceCfg::Parse(const nlohmann::json& data) {
  if (!data.is_object()) return false;
  const std::optional<int32_t> parsedId = IntMember(data, "ID");
  const std::optional<int32_t> parsedPrice = IntMember(data, "Price");
  // Checked before either field is assigned, so a refused record stays unchanged.
  if (!parsedId || !parsedPrice || *parsedPrice < 0) return false;
  id = *parsedId;
  Price = *parsedPrice;
  return true;
}
