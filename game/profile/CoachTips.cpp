/*
 * Keeps the tips seen as a bit mask in one stored int.
 */
#include "game/profile/CoachTips.h"

#include "engine/Prefs.h"
#include "game/profile/StoreWrite.h"

CoachTips CoachTips::Load(const engine::PrefsStore& store) {
  const int32_t stored = store.GetInt(kKey, -1);
  if (stored >= 0 && stored <= kAll) return {stored};
  const bool played = store.HasKey("highestScore") || store.HasKey("blockInfoListFloat1RowList");
  return {played ? kAll : 0};
}

void CoachTips::See(engine::PrefsStore& store, int32_t tip) {
  // Going through Load keeps the earlier bits: with 1 seen, tip 2 stores 3.
  Utils::StoreInt(store, kKey, Load(store).seen | tip);
}

void CoachTips::ShowAgain(engine::PrefsStore& store) {
  Utils::StoreInt(store, kKey, 0);
}
