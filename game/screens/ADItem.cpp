#include "game/screens/ADItem.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "game/profile/UserManager.h"

void ADItem::OnEnable() {
  profile_ = UserManager::Ins;
  profile_->OnRefreshAddDiamondEvent.Subscribe(this, [this] { RefreshText(); });
  RefreshText();
}

void ADItem::OnDisable() {
  if (profile_) profile_->OnRefreshAddDiamondEvent.Unsubscribe(this);
}

void ADItem::RefreshText() {
  if (getDiamondText && profile_) {
    getDiamondText->text = "+" + std::to_string(profile_->addDiamondCnt);
  }
}

void ADItem::OnADBtn() {
  UserManager::Ins->ShowWatchADBox();
}
