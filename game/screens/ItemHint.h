#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Text;
}

// The line of text that tells the player what to do while a board item is in use. Its object
// also carries the fading pulse (AutoFade) that works on the same text.
class ItemHint : public engine::Component {
 public:
  engine::Text* textCom = nullptr;

  // Shows the hint of item `itemID`: interface word itemID + 5, exactly as the table stores it.
  void ShowHint(int32_t itemID);
  void HideHint();
};
