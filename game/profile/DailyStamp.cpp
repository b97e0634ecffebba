#include "game/profile/DailyStamp.h"

#include <tuple>

namespace Utils {

StampDay CompareStampDay(const std::string& stamp, const LocalDateTime& now) {
  const LocalDateTime then = GetTime(stamp);
  if (CalculateDaysDifference(now, then) == 0) return StampDay::Today;
  const bool later =
      std::tie(then.year, then.month, then.day) > std::tie(now.year, now.month, now.day);
  return later ? StampDay::Later : StampDay::Earlier;
}

}  // namespace Utils
