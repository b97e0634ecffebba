#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// A sound player on a scene object: plays a named clip once at its volume, layered over clips
// still playing. Without a sound output it plays nothing.
class AudioSource : public Component {
 public:
  float volume = 1;
  void PlayOneShot(const std::string& clip);
};

}  // namespace engine
