#pragma once

#include <cstdint>
#include <string>

// The date helpers of the daily features. A LocalDateTime is a moment read on the local wall
// clock (time zone from the environment).
namespace Utils {

struct LocalDateTime {
  int64_t unixSeconds = 0;  // the moment, whole seconds since 1970-01-01 00:00 UTC
  double fraction = 0;      // sub-second part, 0..1
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The local date-time of a Unix time (seconds, fractions kept).
LocalDateTime LocalFromUnix(double unixTime);
// The whole seconds since 1970 UTC, in decimal digits: the form the daily keys are stored in.
std::string UnixTimeText(double unixTime);

// The moment that a stored Unix time text names, on the local clock. Only the first 10
// characters count; the empty text, and a text that is not a decimal number, name 1970.
LocalDateTime GetTime(const std::string& text);
// How many calendar days date1 lies after date2: 0..499, or 500 when it lies 500 or more days
// after it or on an earlier day.
int32_t CalculateDaysDifference(const LocalDateTime& date1, const LocalDateTime& date2);
// Whole seconds from t to the start of the next local calendar day, 0..86400.
float CalculateSecondsUntilMidnight(const LocalDateTime& t);
// HH:MM:SS for a number of seconds.
std::string GetFortTime(float seconds);
// A whole number with a leading 0 below 10.
std::string Get2DigitsNumberStr(float x);

}  // namespace Utils
