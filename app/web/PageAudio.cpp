/*
 * Turns clip names into ids on the page: playing and making ahead share one map, so each name is
 * synthesised once, and both stop early without a sample rate.
 */
#include "app/web/PageAudio.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/audio/ClipSynth.h"
#include "app/web/PageApi.h"
#include "game/platform/BaseAudioMgr.h"

namespace upmerge::web {

PageAudio::PageAudio() : sampleRate_(upmerge_audio_open()) {}

int PageAudio::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  const std::vector<int16_t> samples = audio::SynthesizeClip(name, sampleRate_);
  int id = 0;
  if (!samples.empty()) {
    // Unmakeable names count too, so ids may skip but never repeat: after one made and one failed,
    // the next is 3.
    id = static_cast<int>(clips_.size()) + 1;
    upmerge_audio_clip(id, samples.data(), static_cast<int>(samples.size()));
  }
  // Keeps a 0 as well, or MakeOneAhead would retry that name forever.
  clips_.emplace(name, id);
  return id;
}

bool PageAudio::MakeOneAhead() {
  if (sampleRate_ <= 0) return false;
  for (const std::string& name : BaseAudioMgr::ClipNames()) {
    if (clips_.count(name) > 0) continue;
    Clip(name);
    return true;
  }
  return false;
}

void PageAudio::PlayOneShot(const std::string& clip, float volume) {
  if (sampleRate_ <= 0) return;
  if (const int id = Clip(clip)) upmerge_audio_play(id, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace upmerge::web
