#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class BestRoadHint;
class GameManager;

namespace scenes {

// The board of the game screen: the board object with its five roads first, the board view with
// the block template, and the board controller's references to them.
engine::GameObject* BuildGameBoard(engine::World& world, engine::GameObject* parent,
                                   GameManager& board);

// The best-road hint's light, in the board's frame and built after it, under the same parent, so
// that it is drawn over its blocks (a send into a full road lands on its lowest block, which
// would hide a light beneath it): a rail along each side of the road, two narrow pictures, so
// that lighting a road redraws little of the frame.
BestRoadHint& BuildBestRoadHint(engine::World& world, engine::GameObject* parent);

}  // namespace scenes
