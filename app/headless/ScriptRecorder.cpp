/*
 * Turns one typed preference into a single script line, its text form chosen by the type the
 * variant holds.
 */
#include "app/headless/ScriptRecorder.h"

#include <cmath>

#include "app/headless/JsonLine.h"

namespace upmerge::app {

std::optional<std::string> PrefSetCommand(const std::string& key, const engine::PrefValue& value) {
  if (key.empty() || key.find_first_of(" \t\r\n") != std::string::npos) return std::nullopt;
  const std::string head =
      "pref set " + std::string(engine::TypeName(engine::TypeOf(value))) + " " + key + " ";
  if (const auto* i = std::get_if<int32_t>(&value)) return head + std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) {
    if (!std::isfinite(*f)) return std::nullopt;
    return head + FormatFloat(*f);
  }
  // Integers and floats have returned by now, and std::get throws unless a string is held. An
  // empty text leaves the line ending in a blank.
  const std::string& text = std::get<std::string>(value);
  if (text.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  return head + text;
}

}  // namespace upmerge::app
