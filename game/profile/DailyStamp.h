#pragma once

#include <string>

#include "game/profile/UtilsTime.h"

namespace Utils {

// Where the local calendar day of a stored daily moment (a Unix time text) lies against today.
// The empty text and a text that is no number name 1970, an earlier day. Later means the clock
// was turned back since the moment was stored.
enum class StampDay { Earlier, Today, Later };
StampDay CompareStampDay(const std::string& stamp, const LocalDateTime& now);

}  // namespace Utils
