/*
 * Opens the notice from Start, sharing one flag through the world's state between panels.
 */
#include "game/screens/StoreLostPanel.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace {

// Whether this run has told the player already.
struct StoreLossTold {
  bool told = false;
};

}  // namespace

void StoreLostPanel::Start() {
  const engine::PrefsStore* store = world().services().prefs;
  bool& told = world().State<StoreLossTold>().told;
  // A panel without a root leaves the flag unset, so another can still tell.
  if (!root || !store || !store->LostAtOpen() || told) return;
  told = true;
  root->SetActive(true);
}

void StoreLostPanel::OnClickCloseBtn() {
  if (root) root->SetActive(false);
}
