#pragma once

#include <map>
#include <string>

#include "engine/Services.h"

namespace upmerge::web {

// Sound output on the page's Web Audio: the game's clips are synthesised ahead, one at a time
// between frames, or else on first use (the same clips as on the desktop), and each plays once,
// layered over those still playing. Browsers hold
// sound back until the player's first tap; clips asked for before it are not heard. Without Web
// Audio the game runs silent.
class PageAudio : public engine::AudioOutput {
 public:
  PageAudio();
  void PlayOneShot(const std::string& clip, float volume) override;
  // Synthesises one clip not made yet, ahead of its first use: a clip costs a phone a good part
  // of a frame. Whether it made one (none once all are made, or without sound).
  bool MakeOneAhead();

 private:
  // The clip's id on the page, 0 when it cannot be made.
  int Clip(const std::string& name);

  int sampleRate_ = 0;
  std::map<std::string, int> clips_;
};

}  // namespace upmerge::web
