#include "app/headless/ScriptLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace upmerge::app {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

ScriptError BadValue(const char* what, const std::string& word) {
  return ScriptError(std::string("not ") + what + ": " + word);
}

// Whether a value read with ERANGE is a number too small for its type, which the reader has
// rounded to the nearest one the type holds (1e-45 to the smallest float), rather than one too
// large for it.
template <class T>
bool Underflowed(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::fabs(value) <= std::numeric_limits<T>::min();
  } else {
    return false;
  }
}

// Reads the whole word with `read` (a strto* function); errno catches values out of range.
template <class T, class Read>
T ParseWhole(const std::string& word, const char* what, Read read) {
  const char* begin = word.c_str();
  char* end = nullptr;
  errno = 0;
  const T value = read(begin, &end);
  const bool outOfRange = errno == ERANGE && !Underflowed(value);
  if (end == begin || *end != '\0' || outOfRange) throw BadValue(what, word);
  return value;
}

}  // namespace

ScriptLine::ScriptLine(const std::string& text) : text_(text) {
  // Every argument goes on as a C string, which a NUL would cut short.
  if (text_.find('\0') != std::string::npos) throw ScriptError("a NUL byte in the line");
  while (!text_.empty() && IsBlank(text_.back())) text_.pop_back();
  size_t i = 0;
  while (i < text_.size()) {
    while (i < text_.size() && IsBlank(text_[i])) ++i;
    if (i == text_.size()) break;
    const size_t start = i;
    while (i < text_.size() && !IsBlank(text_[i])) ++i;
    starts_.push_back(start);
    words_.push_back(text_.substr(start, i - start));
  }
}

std::string ScriptLine::TextFrom(size_t index) const {
  if (index + 1 >= starts_.size()) return "";
  return text_.substr(starts_[index + 1]);
}

int32_t ParseInt(const std::string& word, const char* what) {
  const long long value = ParseWhole<long long>(
      word, what, [](const char* s, char** end) { return std::strtoll(s, end, 10); });
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw BadValue(what, word);
  }
  return static_cast<int32_t>(value);
}

float ParseFloat(const std::string& word, const char* what) {
  const float value =
      ParseWhole<float>(word, what, [](const char* s, char** end) { return std::strtof(s, end); });
  if (!std::isfinite(value)) throw BadValue(what, word);
  return value;
}

double ParseSeconds(const std::string& word) {
  const char* what = "a number of seconds";
  const double value =
      ParseWhole<double>(word, what, [](const char* s, char** end) { return std::strtod(s, end); });
  // The upper bound (about 31 years) keeps frame counts and clock values far from overflow.
  if (!(value >= 0 && value <= 1e9)) throw BadValue(what, word);
  return value;
}

}  // namespace upmerge::app
