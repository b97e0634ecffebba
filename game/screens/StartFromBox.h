#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

class StartBlockItem;

// The start-from chooser: the start offers for a new game's first block, each with a price in
// diamonds. Every showing selects the first entry; play pays for the selected one. The first
// showing also says what the chooser is for.
class StartFromBox : public engine::Component {
 public:
  std::vector<engine::GameObject*> blockItemList;  // each carries a StartBlockItem
  // The line that says what the chooser is for, shown the first time it opens.
  engine::GameObject* tipLine = nullptr;

  void OnBlockBtn(int32_t idx);
  // Pays the selected entry's price and makes its value the current block, stored at once; a
  // refused payment changes nothing. The dialog closes either way.
  void OnPlayBtn();
  void OnExitBtn();

 protected:
  void OnEnable() override;

 private:
  StartBlockItem& Item(size_t i) const;

  int32_t curIdx = 0;
};
