#include "game/platform/BaseAudioMgr.h"

#include "engine/GameObject.h"

BaseAudioMgr* BaseAudioMgr::ins = nullptr;

void BaseAudioMgr::Start() {
  ins = this;
  audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void BaseAudioMgr::Play(int audioIndex) {
  if (!audioSource || audioIndex < 0 || audioIndex >= static_cast<int>(audioClips.size())) return;
  if (audioClips[static_cast<size_t>(audioIndex)].empty()) return;
  audioSource->PlayOneShot(audioClips[static_cast<size_t>(audioIndex)]);
}

void PlaySound(int audioIndex) {
  if (BaseAudioMgr::ins) BaseAudioMgr::ins->Play(audioIndex);
}
