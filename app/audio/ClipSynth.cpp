/*
 * Makes the game's sound clips by calculation, so no audio files are read here. SynthesizeClip
 * finds a clip's recipe by name and runs it at the sample rate asked for; a recipe adds tones and
 * noises to a ClipMix of fixed length and finishes it at a chosen peak. The two melodic clips
 * share Arpeggio and differ in notes, overtones and ending.
 */
#include "app/audio/ClipSynth.h"

#include <array>
#include <functional>

#include "app/audio/ClipVoices.h"
#include "game/platform/BaseAudioMgr.h"

namespace upmerge::audio {
namespace {

using Recipe = std::function<std::vector<int16_t>(int)>;

// Overtones of a warm note and of a bright one.
const std::vector<std::pair<float, float>> kWarm = {{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.12f}};
// Each pair is a multiple of the note's frequency and its strength: on a note of 523.25 Hz the
// second pair adds 1046.5 Hz at 0.45.
const std::vector<std::pair<float, float>> kBright = {
    {1.0f, 1.0f}, {2.0f, 0.45f}, {3.0f, 0.22f}, {4.0f, 0.1f}};

std::vector<int16_t> Click(int rate) {
  ClipMix mix(rate, 0.07f);
  mix.Add(Tone{0, 0.06f, 2200, 1300, 0.001f, 0.012f, 1.0f, {{1.0f, 1.0f}, {2.0f, 0.25f}}});
  mix.Add(Noise{0, 0.02f, 3000, 2500, 0.5f});
  return mix.Finish(0.45f);
}

std::vector<int16_t> Whoosh(int rate) {
  ClipMix mix(rate, 0.28f);
  mix.Add(Noise{0, 0.27f, 450, 3200, 1.0f});
  mix.Add(Tone{0.03f, 0.22f, 320, 720, 0.05f, 0.2f, 0.2f});
  return mix.Finish(0.5f);
}

std::vector<int16_t> Pop(int rate) {
  ClipMix mix(rate, 0.17f);
  mix.Add(Tone{0, 0.15f, 520, 1150, 0.002f, 0.045f, 1.0f, kWarm});
  mix.Add(Tone{0.03f, 0.11f, 1150, 1700, 0.002f, 0.03f, 0.35f});
  return mix.Finish(0.6f);
}

std::vector<int16_t> Thud(int rate) {
  // The falling pitch, from 150 to 55 Hz, gives the weight of a blow, and the short noise at the
  // start its impact.
  ClipMix mix(rate, 0.4f);
  mix.Add(Tone{0, 0.38f, 150, 55, 0.002f, 0.09f, 1.0f, {{1.0f, 1.0f}, {2.0f, 0.2f}}});
  mix.Add(Noise{0, 0.05f, 900, 300, 0.7f});
  return mix.Finish(0.8f);
}

std::vector<int16_t> Swish(int rate) {
  ClipMix mix(rate, 0.32f);
  mix.Add(Noise{0, 0.15f, 3200, 900, 1.0f});
  // Starts 0.01 s before the first noise ends and takes up the 900 it ended on, so the sound turns
  // from falling to rising without a gap.
  mix.Add(Noise{0.14f, 0.17f, 900, 3600, 0.9f});
  return mix.Finish(0.5f);
}

// A bell: a few inharmonic partials, the higher ones dying sooner.
std::vector<int16_t> Chime(int rate) {
  ClipMix mix(rate, 1.0f);
  mix.Add(Tone{0, 0.98f, 1046.5f, 1046.5f, 0.004f, 0.35f, 1.0f});
  // The two upper partials lie at 2.76 and 4.07 times the lowest; whole multiples would sound like
  // a plain note and not like a bell.
  mix.Add(Tone{0, 0.7f, 2888.3f, 2888.3f, 0.004f, 0.15f, 0.35f});
  mix.Add(Tone{0, 0.5f, 4259.3f, 4259.3f, 0.004f, 0.08f, 0.15f});
  return mix.Finish(0.5f);
}

// Notes of an arpeggio: (start, frequency); the last one rings longer.
std::vector<int16_t> Arpeggio(int rate, float seconds,
                              const std::array<std::pair<float, float>, 4>& notes,
                              const std::vector<std::pair<float, float>>& partials, float lastGlide,
                              float peak) {
  ClipMix mix(rate, seconds);
  for (size_t i = 0; i < notes.size(); ++i) {
    const auto [start, frequency] = notes[i];
    const bool last = i + 1 == notes.size();
    // The last note fills the rest of the clip, so `seconds` must be greater than its start: in
    // Sting it begins at 0.54 of 1.3 s and lasts 0.76 s. The others last 0.3 s, longer than the
    // gap to the next note, so they overlap.
    const float length = last ? seconds - start : 0.3f;
    // Only the last note glides: the 0.94 of Sting lets 196 Hz sink to about 184 Hz, while the 1.0
    // of Fanfare holds the pitch.
    mix.Add(Tone{start, length, frequency, last ? frequency * lastGlide : frequency, 0.008f,
                 last ? 0.4f : 0.2f, last ? 1.0f : 0.8f, partials});
  }
  return mix.Finish(peak);
}

std::vector<int16_t> Sting(int rate) {
  return Arpeggio(rate, 1.3f, {{{0, 392.0f}, {0.18f, 311.13f}, {0.36f, 261.63f}, {0.54f, 196.0f}}},
                  kWarm, 0.94f, 0.6f);
}

std::vector<int16_t> Fanfare(int rate) {
  return Arpeggio(rate, 0.95f,
                  {{{0, 523.25f}, {0.09f, 659.25f}, {0.18f, 783.99f}, {0.27f, 1046.5f}}}, kBright,
                  1.0f, 0.6f);
}

// One recipe for each of the game's clips, in the order of their names.
const std::array<Recipe, BaseAudioMgr::kClipCount> kRecipes = {Click, Whoosh, Pop,   Thud,
                                                               Swish, Chime,  Sting, Fanfare};

}  // namespace

// An unknown name or a rate of zero or less gives an empty clip, so callers must be ready for one
// without samples.
std::vector<int16_t> SynthesizeClip(const std::string& name, int sampleRate) {
  if (sampleRate <= 0) return {};
  const std::vector<std::string> names = BaseAudioMgr::ClipNames();
  for (size_t i = 0; i < kRecipes.size(); ++i) {
    // Name and recipe are paired by index alone, so ClipNames must give at least as many names as
    // there are recipes.
    if (name == names[i]) return kRecipes[i](sampleRate);
  }
  return {};
}

}  // namespace upmerge::audio
