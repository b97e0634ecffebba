#include "game/profile/UtilsTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Utils {
namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t DayNumber(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day);
}

// A decimal number (an optional '-' then digits only), or 0 for any other text.
int64_t ParseDecimal(const std::string& text) {
  const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
  if (first == text.size()) return 0;
  int64_t value = 0;
  for (size_t i = first; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
  }
  return first ? -value : value;
}

}  // namespace

LocalDateTime LocalFromUnix(double unixTime) {
  const double whole = std::floor(unixTime);
  LocalDateTime out;
  out.unixSeconds = static_cast<int64_t>(whole);
  out.fraction = unixTime - whole;
  const std::time_t t = static_cast<std::time_t>(out.unixSeconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.second = tm.tm_sec;
  return out;
}

std::string UnixTimeText(double unixTime) {
  return std::to_string(static_cast<int64_t>(std::trunc(unixTime)));
}

// A text that is not a decimal number reads as 1970, like the empty text: the daily claim is
// offered again rather than locked away for ever. Every moment is read with the zone offset in
// force at that moment, so a claim just after midnight in summer time is never taken for the
// evening before.
LocalDateTime GetTime(const std::string& text) {
  return LocalFromUnix(static_cast<double>(ParseDecimal(text.substr(0, 10))));
}

int32_t CalculateDaysDifference(const LocalDateTime& date1, const LocalDateTime& date2) {
  const int64_t diff = DayNumber(date1) - DayNumber(date2);
  return diff >= 0 && diff < 500 ? static_cast<int32_t>(diff) : 500;
}

float CalculateSecondsUntilMidnight(const LocalDateTime& t) {
  const double intoDay = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.fraction;
  return static_cast<float>(std::floor(86400.0 - intoDay));
}

std::string Get2DigitsNumberStr(float x) {
  if (!(std::fabs(x) < 1e15f)) return "00";  // NaN or out of range: nothing sensible to show
  const std::string digits = std::to_string(static_cast<int64_t>(x));
  return x < 10 ? "0" + digits : digits;
}

std::string GetFortTime(float seconds) {
  const float s = std::max(seconds, 0.0f);
  const float h = std::floor(s / 3600);
  const float m = std::floor(std::fmod(s, 3600.0f) / 60);
  const float r = std::trunc(s) - 3600 * h - 60 * m;
  return Get2DigitsNumberStr(h) + ":" + Get2DigitsNumberStr(m) + ":" + Get2DigitsNumberStr(r);
}

}  // namespace Utils
