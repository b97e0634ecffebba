/*
 * Shows and hides the item hint together with its fading pulse. The object is activated before the
 * pulse starts, and the pulse is ended before the object is deactivated.
 */
#include "game/screens/ItemHint.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/CommonFuncWords.h"
#include "game/config/WordIds.h"
#include "game/fx/AutoFade.h"

void ItemHint::ShowHint(int32_t itemID) {
  gameObject()->SetActive(true);
  if (auto* fade = gameObject()->GetComponent<AutoFade>()) fade->ShowAutoFade();
  if (!textCom) return;
  textCom->text = CommonFunc::UIWordAsStored(itemID + WordIds::ItemHintOffset);
}

void ItemHint::HideHint() {
  if (auto* fade = gameObject()->GetComponent<AutoFade>()) fade->HideAutoFade();
  gameObject()->SetActive(false);
}
