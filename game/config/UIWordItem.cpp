/*
 * Keeps a label's text in step with the word table: enabling fills it until Start has run, and
 * from then on the profile's event does.
 */
#include "game/config/UIWordItem.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Widgets.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/config/CommonFuncWords.h"
#include "game/profile/UserManager.h"

void UIWordItem::OnEnable() {
  if (!ran_) UpdateShow();
}

void UIWordItem::Start() {
  ran_ = true;
  UpdateShow();
  profile_ = &engine::Need(UserManager::Ins);
  profile_->OnFinishLoadCfgsEvent.Subscribe(this, [this] { UpdateShow(); });
}

void UIWordItem::OnDestroy() {
  // profile_ is still empty if the label is destroyed before Start ran.
  if (profile_) profile_->OnFinishLoadCfgsEvent.Unsubscribe(this);
}

void UIWordItem::UpdateShow() {
  engine::Text* label = gameObject()->GetComponent<engine::Text>();
  if (!label) return;
  label->text = CommonFunc::UIWordAsStored(wordId);
}
