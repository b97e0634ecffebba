#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "game/players/RoadHint.h"

namespace engine {
class GameObject;
}  // namespace engine
class GameManager;

// The best-road hint of the game screen. While the player has it on and the board is at rest
// (nothing flies or settles, no item is in use, no dialog covers the board, and the board has
// been rebuilt: the current block's preview shows), the light lies on the road that `hint` finds
// for the current block; otherwise the light is hidden and no search runs. It lights a moment
// after the board came to rest, once a new game's start-from chooser would have opened, so that
// it never flashes up under that dialog; blocks that change at rest (an undo) start that wait
// again. The light only moves when the road changes.
class BestRoadHint : public engine::Component {
 public:
  engine::GameObject* light = nullptr;         // moved onto the road lit, in the board's frame
  engine::GameObject* currentBlock = nullptr;  // the preview of the block the next tap sends
  std::vector<engine::GameObject*> covers;     // the dialogs that hide the board while shown
  players::RoadHint hint;

  // The road lit, or -1.
  int32_t Road() const { return road_; }

 protected:
  void Update(float dt) override;

 private:
  bool AtRest(const GameManager& board) const;
  // At rest, and for longer than a new game waits before it offers the start-from chooser.
  bool Settled(const GameManager& board);
  void Light(const GameManager& board, int32_t road);

  int32_t road_ = -1;
  std::optional<double> restSince_;       // the game time at which the board came to rest
  players::RoadHint::Cells restCells_{};  // its blocks then
};
