#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;

// Where a scene object is in the world: its local position and scale taken through every
// parent. Rotations are not modelled here, so picking shapes stay axis-aligned.
Vec3 WorldPosition(const GameObject& obj);
Vec3 WorldScale(const GameObject& obj);

}  // namespace engine
