#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace upmerge::audio {

// The samples (mono, 16-bit) of the game's sound clip of that name (`BaseAudioMgr::ClipNames`) at
// `sampleRate` samples per second. Empty for another name or a rate that is not positive.
//
// The clips: 0 button click, 1 whoosh of a sent block, 2 merge pop, 3 hammer thud, 4 swap
// swish, 5 soft chime, 6 descending game-over sting, 7 ascending tier-up fanfare. Every clip
// fades in and out (no clicks) and peaks well below full scale.
std::vector<int16_t> SynthesizeClip(const std::string& name, int sampleRate);

}  // namespace upmerge::audio
