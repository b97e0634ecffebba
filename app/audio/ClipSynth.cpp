#include "app/audio/ClipSynth.h"

#include <array>
#include <cmath>
#include <numbers>

namespace upmerge::audio {
namespace {

// A stable hash of the name (FNV-1a), so a clip sounds the same on every run.
uint32_t Hash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

// A short soft tone: a note of a pentatonic scale picked by the name, a sine with a quiet
// octave, a quick attack and an exponential fade.
std::vector<int16_t> SynthesizeClip(const std::string& name, int sampleRate) {
  if (sampleRate <= 0) return {};
  constexpr std::array<float, 10> kNotes{523.25f, 587.33f, 659.25f, 783.99f, 880.0f,
                                         1046.5f, 1174.7f, 1318.5f, 1568.0f, 1760.0f};
  const uint32_t h = Hash(name);
  const float frequency = kNotes[h % kNotes.size()];
  const float seconds = 0.12f + 0.04f * static_cast<float>((h >> 8) % 4);
  const auto count = static_cast<size_t>(seconds * static_cast<float>(sampleRate));
  const float twoPi = 2 * std::numbers::pi_v<float>;
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    const float attack = std::fmin(1.0f, t / 0.005f);
    const float envelope = attack * std::exp(-t * 5.0f / seconds);
    const float wave =
        std::sin(twoPi * frequency * t) + 0.25f * std::sin(twoPi * 2 * frequency * t);
    samples[i] = static_cast<int16_t>(std::lround(wave / 1.25f * envelope * 0.5f * 32767.0f));
  }
  return samples;
}

}  // namespace upmerge::audio
