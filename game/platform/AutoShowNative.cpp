#include "game/platform/AutoShowNative.h"

#include "game/platform/AllSdkManager.h"

void AutoShowNative::OnEnable() {
  if (AllSdkManager::Ins) AllSdkManager::Ins->ShowNativeAD();
}

void AutoShowNative::OnDisable() {
  if (AllSdkManager::Ins) AllSdkManager::Ins->DestroyNativeAD();
}
