/*
 * Writes a JSON value as one line by walking it recursively, with its own number format in place
 * of the library's. Write hands floating-point numbers to FormatNumber, which chooses float or
 * double precision and lets Shortest find the fewest digits that read back unchanged.
 */
#include "app/headless/JsonLine.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace upmerge::app {
namespace {

// Nine significant digits for a float and seventeen for a double are enough to read back any
// finite value, so the last round is exact if no earlier one was.
template <class T, class Read>
std::string ShortestGeneral(T value, int maxDigits, Read read) {
  char text[40];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (read(text) == value) break;
  }
  return text;
}

// The shortest text that reads back as `value` through `read`: the first precision of "%.*g"
// that does, or the plain digits of a whole number when they are no longer ("50", not "5e+01").
template <class T, class Read>
std::string Shortest(T value, int maxDigits, Read read) {
  if (!std::isfinite(value)) return "null";
  const std::string general = ShortestGeneral(value, maxDigits, read);
  // The bound is 2^53, up to which a double holds every whole number; fractions and larger values
  // keep the general form.
  if (std::trunc(value) != value || std::fabs(static_cast<double>(value)) >= 9007199254740992.0) {
    return general;
  }
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(value));
  // A tie goes to the plain digits: 10000 is as long as "1e+04" and stays "10000", while 100000 is
  // longer than "1e+05" and loses.
  return std::string(digits).size() <= general.size() ? digits : general;
}

void Write(const nlohmann::ordered_json& value, std::string& out) {
  using Type = nlohmann::ordered_json::value_t;
  switch (value.type()) {
    case Type::number_float:
      out += FormatNumber(value.get<double>());
      return;
    case Type::string:
      // With the replace handler, dump substitutes invalid UTF-8 instead of throwing.
      out += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
      return;
    case Type::array: {
      out += '[';
      const char* separator = "";
      for (const auto& item : value) {
        out += separator;
        Write(item, out);
        separator = ", ";
      }
      out += ']';
      return;
    }
    case Type::object: {
      out += '{';
      const char* separator = "";
      for (const auto& [key, item] : value.items()) {
        out += separator;
        Write(nlohmann::ordered_json(key), out);
        out += ": ";
        Write(item, out);
        separator = ", ";
      }
      out += '}';
      return;
    }
    default:  // null, booleans, integers, binary: their own text is exact
      out += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
      return;
  }
}

}  // namespace

std::string FormatFloat(float value) {
  return Shortest(value, 9, [](const char* text) { return std::strtof(text, nullptr); });
}

std::string FormatNumber(double value) {
  // The range is tested first because converting a double beyond float's range is undefined. NaN
  // fails the comparison and reaches Shortest, which gives "null".
  const bool inFloatRange = std::fabs(value) <= static_cast<double>(FLT_MAX);
  if (inFloatRange && static_cast<double>(static_cast<float>(value)) == value) {
    return FormatFloat(static_cast<float>(value));
  }
  return Shortest(value, 17, [](const char* text) { return std::strtod(text, nullptr); });
}

std::string JsonLine(const nlohmann::ordered_json& value) {
  std::string out;
  Write(value, out);
  return out;
}

}  // namespace upmerge::app
