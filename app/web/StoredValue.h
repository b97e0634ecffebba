#pragma once

#include <optional>
#include <string>

#include "engine/Prefs.h"

namespace upmerge::web {

// One saved value as the page's storage keeps it, its type beside it: {"t":"int","v":350},
// {"t":"float","v":0.5}, {"t":"string","v":"1767225600"}. A float is written as the shortest
// decimal that reads back as the same 32-bit float.
std::string EncodeStoredValue(const engine::PrefValue& value);
// The value of a stored text; none for anything else than the form above: garbage, an unknown
// type, or a value that does not fit its type (a fraction or an out-of-range number as an int,
// a text as a number).
std::optional<engine::PrefValue> DecodeStoredValue(const std::string& text);

}  // namespace upmerge::web
