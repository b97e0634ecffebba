#pragma once

#include "engine/Component.h"

// When it first runs, makes the interface scaler of its object follow the screen's width or
// height, as Utils::GetMatchSceenAdjustor says.
class MatchScreen : public engine::Component {
 protected:
  void Start() override;
};
