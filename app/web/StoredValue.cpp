/*
 * Writes a preference value as a JSON object with its type name beside it, and reads it back
 * through the checked reader which that name selects. Both directions take the names from
 * engine::TypeName, so they agree; bad text gives nullopt, not an exception.
 */
#include "app/web/StoredValue.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace upmerge::web {
namespace {

// JSON whose numbers with a fraction are 32-bit floats, so that a float is written as its own
// shortest decimal and read back with float rounding.
using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;

std::optional<engine::PrefValue> IntOf(const FloatJson& v) {
  // Must come before the signed test, which unsigned numbers pass too: 18446744073709551615 read
  // as int64_t would wrap to -1 and pass the range check.
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return engine::PrefValue{static_cast<int32_t>(n)};
  }
  // Even 350.0 is refused, since the parser makes it a float.
  if (!v.is_number_integer()) return std::nullopt;
  const auto n = v.get<std::int64_t>();
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return engine::PrefValue{static_cast<int32_t>(n)};
}

std::optional<engine::PrefValue> FloatOf(const FloatJson& v) {
  // Whole numbers pass, so 2 reads as 2.0f; an infinity or NaN was written as null and stops here.
  if (!v.is_number()) return std::nullopt;
  const auto f = v.get<float>();
  if (!std::isfinite(f)) return std::nullopt;
  return engine::PrefValue{f};
}

std::optional<engine::PrefValue> TextOf(const FloatJson& v) {
  if (!v.is_string()) return std::nullopt;
  return engine::PrefValue{v.get<std::string>()};
}

}  // namespace

std::string EncodeStoredValue(const engine::PrefValue& value) {
  FloatJson entry = FloatJson::object();
  entry["t"] = engine::TypeName(engine::TypeOf(value));
  std::visit([&entry](const auto& v) { entry["v"] = v; }, value);
  // Invalid UTF-8 is replaced by U+FFFD instead of throwing, so such a string does not read back
  // unchanged.
  return entry.dump(-1, ' ', false, FloatJson::error_handler_t::replace);
}

std::optional<engine::PrefValue> DecodeStoredValue(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value, which fails the object test.
  const FloatJson entry = FloatJson::parse(text, nullptr, false);
  if (!entry.is_object()) return std::nullopt;
  const auto type = entry.find("t");
  const auto v = entry.find("v");
  if (type == entry.end() || v == entry.end() || !type->is_string()) return std::nullopt;
  const std::string& name = type->get_ref<const std::string&>();
  if (name == engine::TypeName(engine::PrefType::Int)) return IntOf(*v);
  if (name == engine::TypeName(engine::PrefType::Float)) return FloatOf(*v);
  if (name == engine::TypeName(engine::PrefType::String)) return TextOf(*v);
  return std::nullopt;
}

}  // namespace upmerge::web
