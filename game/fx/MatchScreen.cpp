/*
 * Copies the world's shared matching weight into the scaler once; without a scaler nothing
 * happens.
 */
#include "game/fx/MatchScreen.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/fx/UtilsScreen.h"

void MatchScreen::Start() {
  if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>()) {
    scaler->matchWidthOrHeight = Utils::GetMatchSceenAdjustor(world());
  }
}
