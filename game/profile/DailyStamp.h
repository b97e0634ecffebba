#pragma once

#include <string>

#include "game/profile/UtilsTime.h"

namespace Utils {

// Whether a stored daily moment (a Unix time text) lies on another local calendar day than
// now: an earlier day, the empty text or a text that is no number (both name 1970), and also a
// day after today, when the device clock was turned back. A daily feature opens again on any of
// them, so a wrong clock locks nobody out.
bool OnAnotherDay(const std::string& stamp, const LocalDateTime& now);

}  // namespace Utils
