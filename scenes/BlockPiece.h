#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// The block piece: a face image with the value label, the crown marker and the hammer-hit and
// selection-star animations. A board block's face takes taps only while a board item is in use;
// a display-only block (isHintBlock) never does.
engine::GameObject* BuildBlockPiece(engine::World& world, engine::GameObject* parent,
                                    bool isHintBlock);

}  // namespace scenes
