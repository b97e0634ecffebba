#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class UserManager;

// A localised label: shows the word `wordId` in the text of its own object, as stored, and shows
// it again each time the profile reports reloaded tables. A word the table lacks shows "".
class UIWordItem : public engine::Component {
 public:
  int32_t wordId = 0;

  void UpdateShow();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<UserManager> profile_;  // the profile whose reload notice this label follows
};
