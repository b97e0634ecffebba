#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class GameManager;

namespace scenes {

// The board of the game screen: the board object with its five roads first, the board view with
// the block template, and the board controller's references to them.
engine::GameObject* BuildGameBoard(engine::World& world, engine::GameObject* parent,
                                   GameManager& board);

}  // namespace scenes
