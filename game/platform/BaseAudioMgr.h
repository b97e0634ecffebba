#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

// Plays the game's sound effects by index, gated by the sound setting. Every failure (no sound
// player, no profile, an index outside the clips, an empty clip slot) is swallowed.
class BaseAudioMgr : public engine::Component {
 public:
  // One per thread that runs a world (the balance simulator runs a world on each of several).
  static inline thread_local BaseAudioMgr* ins = nullptr;

  engine::AudioSource* audioSource = nullptr;
  std::vector<std::string> audioClips;

  // How many sound clips the game plays, and their names by index ("sfx/0".."sfx/7"): the clips
  // the managers are given and those the frontends make.
  static constexpr int kClipCount = 8;
  static std::vector<std::string> ClipNames();

  void Play(int audioIndex);

 protected:
  void Start() override;
  void OnDestroy() override {
    if (ins == this) ins = nullptr;
  }

 private:
  // Sets the player's volume from the sound setting; false without a player or a profile.
  bool ApplyVolume();
};

// BaseAudioMgr.ins->Play(index) when a sound player exists; nothing otherwise.
void PlaySound(int audioIndex);
