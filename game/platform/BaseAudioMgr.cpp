/*
 * Turns a sound index into a one-shot clip on the object's audio source; Start has to run first,
 * as it registers the instance that PlaySound looks up.
 */
#include "game/platform/BaseAudioMgr.h"

#include "engine/GameObject.h"
#include "game/profile/UserManager.h"

std::vector<std::string> BaseAudioMgr::ClipNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kClipCount; ++i) names.push_back("sfx/" + std::to_string(i));
  return names;
}

void BaseAudioMgr::Start() {
  ins = this;
  audioSource = gameObject()->GetComponent<engine::AudioSource>();
  ApplyVolume();
}

bool BaseAudioMgr::ApplyVolume() {
  if (!audioSource || !UserManager::Ins) return false;
  audioSource->volume = UserManager::Ins->isEffectOn ? 1.0f : 0.0f;
  return true;
}

void BaseAudioMgr::Play(int audioIndex) {
  // The setting is read again for each sound, so a switch takes hold at the next one; when off,
  // the clip still starts, at volume 0.
  if (!ApplyVolume()) return;
  if (audioIndex < 0 || audioIndex >= static_cast<int>(audioClips.size())) return;
  const std::string& clip = audioClips[static_cast<size_t>(audioIndex)];
  if (!clip.empty()) audioSource->PlayOneShot(clip);
}

void PlaySound(int audioIndex) {
  if (BaseAudioMgr::ins) BaseAudioMgr::ins->Play(audioIndex);
}
