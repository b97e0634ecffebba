/*
 * Keeps the reward text in step with the profile's draws while enabled, from the subscription in
 * OnEnable to its removal in OnDisable.
 */
#include "game/screens/ADItem.h"

#include "engine/Instance.h"
#include "engine/ui/Widgets.h"
#include "game/profile/UserManager.h"
#include "game/screens/AmountText.h"

void ADItem::OnEnable() {
  profile_ = &engine::Need(UserManager::Ins);
  profile_->OnRefreshAddDiamondEvent.Subscribe(this, [this] { RefreshText(); });
  // A draw made before this subscription is not announced again, so the current amount is shown
  // now.
  RefreshText();
}

void ADItem::OnDisable() {
  if (profile_) profile_->OnRefreshAddDiamondEvent.Unsubscribe(this);
}

void ADItem::RefreshText() {
  if (getDiamondText && profile_) {
    getDiamondText->text = AmountText(profile_->addDiamondCnt);
  }
}

void ADItem::OnADBtn() {
  engine::Need(UserManager::Ins).ShowWatchADBox();
}
