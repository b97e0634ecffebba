#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class UserManager;

// A localised label: shows the word `wordId` in the text of its own object, as stored, and shows
// it again each time the profile reports reloaded tables. A word the table lacks shows "".
// The word shows as soon as the label is first shown, so that a dialog opened in the middle of a
// frame draws its words on that frame, not a frame of empty labels before its first run.
class UIWordItem : public engine::Component {
 public:
  int32_t wordId = 0;

  void UpdateShow();
  void ShowAhead() override { UpdateShow(); }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<UserManager> profile_;  // the profile whose reload notice this label follows
  bool ran_ = false;                  // Start has run
};
