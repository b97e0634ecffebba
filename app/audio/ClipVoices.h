#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace upmerge::audio {

// A pitched note: a sum of partials (frequency ratio, amplitude) whose pitch glides from `from`
// to `to` Hz over its length, shaped by a short attack, an exponential decay and a release that
// brings it to silence at its end.
struct Tone {
  float start;   // seconds into the clip
  float length;  // seconds
  float from;
  float to;
  float attack;
  float decay;  // time constant of the decay, seconds
  float gain;
  std::vector<std::pair<float, float>> partials = {{1.0f, 1.0f}};
};

// A breath of noise through a band-pass filter whose centre glides from `from` to `to` Hz,
// faded in and out over its length.
struct Noise {
  float start;
  float length;
  float from;
  float to;
  float gain;
};

// A clip being mixed from tones and noises, then levelled and made into 16-bit samples.
class ClipMix {
 public:
  ClipMix(int sampleRate, float seconds);
  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Fades the clip's edges and scales it so that its loudest sample is `peak` of full scale.
  std::vector<int16_t> Finish(float peak);

 private:
  // The sample range [first, end) of a voice that starts and lasts as given, inside the clip.
  std::pair<size_t, size_t> Span(float start, float length) const;

  float rate_;
  std::vector<float> mix_;
};

}  // namespace upmerge::audio
