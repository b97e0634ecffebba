#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the two notices of a screen under the canvas: the no-advert notice and the network
// watch with its quit notice. Both panels start hidden; the components stay active.
void BuildNotices(engine::World& world, engine::GameObject* canvas);

}  // namespace scenes
