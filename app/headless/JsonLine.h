#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace upmerge::app {

// The shortest decimal that reads back as the same 32-bit float ("24", "0.1", "1.5e+10");
// "null" for a value that is not finite, which JSON cannot hold.
std::string FormatFloat(float value);
// The same for a number held as a double: a value that is exactly a float prints as that float,
// any other as the shortest decimal that reads back as the same double.
std::string FormatNumber(double value);

// One line of JSON for `value`, with every number printed exactly (see FormatNumber) and
// invalid UTF-8 in texts replaced, so the line is always valid JSON.
std::string JsonLine(const nlohmann::ordered_json& value);

}  // namespace upmerge::app
