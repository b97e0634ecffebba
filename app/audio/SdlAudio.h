#pragma once

#include <map>
#include <string>

#include "engine/Services.h"

struct Mix_Chunk;

namespace engine {
class Log;
}

namespace upmerge::audio {

// Sound output on SDL2_mixer: every clip plays once on a free channel of sixteen, layered over
// those still playing (the oldest gives way when all are busy). Clips are synthesised on first
// use. Without an audio device the game runs silent.
class SdlAudio : public engine::AudioOutput {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the default audio device; on failure writes one line to `log` and stays silent.
  void Open(engine::Log& log);
  void PlayOneShot(const std::string& clip, float volume) override;

 private:
  Mix_Chunk* Clip(const std::string& name);

  bool open_ = false;
  int sampleRate_ = 0;
  std::map<std::string, Mix_Chunk*> clips_;  // null: the clip could not be made
};

}  // namespace upmerge::audio
