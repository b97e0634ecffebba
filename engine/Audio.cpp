/*
 * Hands a clip to the world's sound output at the current volume.
 */
#include "engine/Audio.h"

#include "engine/World.h"

namespace engine {

void AudioSource::PlayOneShot(const std::string& clip) {
  if (AudioOutput* out = world().services().audio) out->PlayOneShot(clip, volume);
}

}  // namespace engine
