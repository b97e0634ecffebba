#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace upmerge::audio {

// The samples (mono, 16-bit) of the named sound clip at `sampleRate` samples per second; empty
// for a rate that is not positive.
std::vector<int16_t> SynthesizeClip(const std::string& name, int sampleRate);

}  // namespace upmerge::audio
