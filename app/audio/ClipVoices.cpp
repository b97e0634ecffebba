/*
 * Sums tones and noises into one buffer of floats, then turns it into 16-bit samples. The sum may
 * grow past 1, because Finish scales by the loudest sample; a voice's gain therefore counts only
 * in relation to the others. Finish fades the buffer in place, so it belongs once, after the last
 * Add.
 */
#include "app/audio/ClipVoices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace upmerge::audio {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kEdgeFade = 0.004f;  // seconds of fade at the clip's ends

// Frequency at fraction `x` (0..1) of a glide from `from` to `to`: even steps in pitch.
float Glide(float from, float to, float x) {
  // Both ends must be above zero. Halfway from 100 to 400 Hz this gives 200, the same ratio from
  // either end.
  return from * std::pow(to / from, x);
}

// A deterministic white noise in -1..1, so that a clip sounds the same on every run.
class NoiseSource {
 public:
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by half the 32-bit range gives 0 to 2, moved down to -1 to 1. The state must start
    // other than zero, as the shifts would keep a zero for ever.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_ = 0x9e3779b9u;
};

}  // namespace

ClipMix::ClipMix(int sampleRate, float seconds)
    : rate_(static_cast<float>(sampleRate)),
      mix_(static_cast<size_t>(seconds * static_cast<float>(sampleRate))) {}

std::pair<size_t, size_t> ClipMix::Span(float start, float length) const {
  const auto first = std::min(mix_.size(), static_cast<size_t>(start * rate_));
  // A voice that runs past the clip is cut off, and one that starts after it gets an empty range.
  // In a 0.4-second clip at rate 1000, start 0.3 and length 0.2 give [300, 400).
  const auto end = std::min(mix_.size(), first + static_cast<size_t>(length * rate_));
  return {first, end};
}

void ClipMix::Add(const Tone& tone) {
  const auto [first, end] = Span(tone.start, tone.length);
  // Short tones release over a quarter of their length: 0.015 seconds for one of 0.06.
  const float release = std::min(0.03f, tone.length / 4);
  // A running phase for each partial, moved on by the current frequency at each sample, keeps the
  // wave unbroken while the pitch glides.
  std::vector<float> phases(tone.partials.size(), 0.0f);
  for (size_t i = first; i < end; ++i) {
    const float t = static_cast<float>(i - first) / rate_;
    const float base = Glide(tone.from, tone.to, t / tone.length);
    const float envelope = std::min(1.0f, t / tone.attack) * std::exp(-t / tone.decay) *
                           std::min(1.0f, (tone.length - t) / release);
    float wave = 0;
    for (size_t p = 0; p < tone.partials.size(); ++p) {
      const float frequency = base * tone.partials[p].first;
      if (frequency >= rate_ * 0.45f) continue;  // above what the rate can carry
      phases[p] = std::fmod(phases[p] + kTwoPi * frequency / rate_, kTwoPi);
      wave += tone.partials[p].second * std::sin(phases[p]);
    }
    mix_[i] += tone.gain * envelope * wave;
  }
}

// A state-variable filter's band-pass output; the centre stays low enough for the filter to
// stay stable at any rate.
void ClipMix::Add(const Noise& noise) {
  const auto [first, end] = Span(noise.start, noise.length);
  // Each noise starts from the same seed, so it does not depend on the voices added before it.
  NoiseSource source;
  float low = 0;
  float band = 0;
  constexpr float kDamping = 0.6f;
  for (size_t i = first; i < end; ++i) {
    const float x = static_cast<float>(i - first) / static_cast<float>(end - first);
    // At this cap f is 2 * sin(0.16 * pi), about 0.96.
    const float centre = std::min(Glide(noise.from, noise.to, x), rate_ * 0.16f);
    const float f = 2 * std::sin(std::numbers::pi_v<float> * centre / rate_);
    low += f * band;
    const float high = source.Next() - low - kDamping * band;
    band += f * high;
    // Squared below, this rises smoothly from 0 to 1 at the middle and falls again.
    const float window = std::sin(std::numbers::pi_v<float> * x);
    mix_[i] += noise.gain * window * window * band;
  }
}

std::vector<int16_t> ClipMix::Finish(float peak) {
  // The added 1 keeps the fade from being zero samples long at low rates, which the ramp divides
  // by; at 44100 it is 177.
  const auto fade = static_cast<size_t>(kEdgeFade * rate_) + 1;
  for (size_t i = 0; i < mix_.size() && i < fade; ++i) {
    const float ramp = static_cast<float>(i) / static_cast<float>(fade);
    mix_[i] *= ramp;
    // The same ramp from the end, so the first and the last sample both become 0.
    mix_[mix_.size() - 1 - i] *= ramp;
  }
  // Measured after the fades, so that the peak holds for the samples as they leave.
  float loudest = 0;
  for (float s : mix_) loudest = std::max(loudest, std::fabs(s));
  // An empty or silent clip gets scale 0 instead of a division by zero. `peak` must not exceed 1,
  // or the loudest sample would not fit in 16 bits.
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0;
  std::vector<int16_t> samples(mix_.size());
  std::transform(mix_.begin(), mix_.end(), samples.begin(),
                 [scale](float s) { return static_cast<int16_t>(std::lround(s * scale)); });
  return samples;
}

}  // namespace upmerge::audio
