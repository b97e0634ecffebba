/*
 * Compares calendar days, not elapsed hours: 23:59 and 00:01 the next day differ.
 */
#include "game/profile/DailyStamp.h"

namespace Utils {

bool OnAnotherDay(const std::string& stamp, const LocalDateTime& now) {
  return CalculateDaysDifference(now, GetTime(stamp)) > 0;
}

}  // namespace Utils
