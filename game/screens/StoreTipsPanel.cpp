/*
 * Polls the store's commit error on each update and switches the notice only when its state
 * differs; without a store it is hidden.
 */
#include "game/screens/StoreTipsPanel.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"

void StoreTipsPanel::Update(float /*dt*/) {
  const engine::PrefsStore* store = world().services().prefs;
  const bool failing = store && store->CommitError().has_value();
  if (root && root->ActiveSelf() != failing) root->SetActive(failing);
}
