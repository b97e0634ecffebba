/*
 * Opening the dialog updates the quest data first and redraws the rows after it, so they show the
 * state the daily check leaves.
 */
#include "game/screens/DailyQuestBox.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "game/profile/UserManager.h"
#include "game/screens/TaskItem.h"

namespace {

// Recursion also reaches rows nested below other objects.
void RefreshRows(const engine::GameObject* obj) {
  for (engine::GameObject* child : obj->Children()) {
    if (auto* row = child->GetComponent<TaskItem>()) row->RefreshInfo();
    RefreshRows(child);
  }
}

}  // namespace

void DailyQuestBox::OnEnable() {
  engine::Need(UserManager::Ins).RefreshDailyQuestInfo();
  RefreshRows(gameObject());
}

void DailyQuestBox::OnExitBtn() {
  gameObject()->SetActive(false);
}
