#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}
class UserManager;

// A button that shows the current advert reward and opens the advert reward dialog.
class ADItem : public engine::Component {
 public:
  engine::Text* getDiamondText = nullptr;

  void OnADBtn();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshText();

  engine::Ref<UserManager> profile_;  // the profile whose reward draws the text follows
};
