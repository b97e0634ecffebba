#pragma once

#include <cstdint>

// The picture of a block value among `faces` pictures: picture k belongs to the value 2^(k+1),
// and past the last picture they repeat from the first. A value that is no block value (zero,
// negative, NaN, infinite) counts as 2^0. `faces` must be positive.
int32_t BlockFaceIndex(float value, int32_t faces);
