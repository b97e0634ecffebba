#include "scenes/Managers.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/config/CfgMgr.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/DataSaveManager.h"
#include "game/profile/UserManager.h"

namespace scenes {

engine::GameObject* BuildManagers(engine::World& world, engine::GameObject* canvas) {
  engine::GameObject* obj = world.CreateObject("Managers", canvas);
  obj->AddComponent<DataSaveManager>();
  obj->AddComponent<UserManager>();
  obj->AddComponent<CfgMgr>();
  obj->AddComponent<engine::AudioSource>();
  auto* audio = obj->AddComponent<BaseAudioMgr>();
  audio->audioClips = BaseAudioMgr::ClipNames();
  // The Android layer's calls are delivered to the bridge's own object, by its name. A host that
  // runs without adverts switches the bridge to debug mode when it starts.
  world.CreateObject(AndroidLayer::kBridgeObject, canvas)->AddComponent<AllSdkManager>()->isDebug =
      false;
  return obj;
}

}  // namespace scenes
