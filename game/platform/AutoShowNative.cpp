/*
 * Asks the bridge for the native advert on enable and takes it down on disable. Disabling checks
 * for null because the bridge may already be gone.
 */
#include "game/platform/AutoShowNative.h"

#include "engine/Instance.h"
#include "game/platform/AllSdkManager.h"

void AutoShowNative::OnEnable() {
  engine::Need(AllSdkManager::Ins).ShowNativeAD();
}

void AutoShowNative::OnDisable() {
  if (AllSdkManager* sdk =
          engine::Seek(AllSdkManager::Ins, world(), "AutoShowNative.OnDisable: no AllSdkManager")) {
    sdk->DestroyNativeAD();
  }
}
