/*
 * Hands the advert a callback that pays the diamonds first and then closes the dialog, if it still
 * exists.
 */
#include "game/screens/WatchADBox.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "game/platform/AllSdkManager.h"
#include "game/profile/UserManager.h"
#include "game/screens/AmountText.h"

void WatchADBox::OnEnable() {
  addDiamondCnt = engine::Need(UserManager::Ins).addDiamondCnt;
  if (hintText) hintText->text = AmountText(addDiamondCnt);
}

void WatchADBox::WatchAdBtn() {
  const int32_t diamonds = addDiamondCnt;
  // The callback may run after the dialog is gone, so it holds the amount by value and tests this
  // reference before closing; the payment does not depend on it.
  engine::Ref<WatchADBox> self(this);
  AllSdkManager& sdk = engine::Need(AllSdkManager::Ins);
  sdk.ShowRewardAD(
      [self, diamonds] {
        engine::Need(UserManager::Ins).ChangeDiamond(diamonds);
        if (self) self->OnExitBtn();
      },
      nullptr);
}

void WatchADBox::OnExitBtn() {
  gameObject()->SetActive(false);
}
