#pragma once

#include "engine/Component.h"

// The daily quest dialog: showing it runs the profile's daily reset check, then redraws its quest
// rows (the TaskItem components beneath it).
class DailyQuestBox : public engine::Component {
 public:
  void OnExitBtn();

 protected:
  void OnEnable() override;
};
