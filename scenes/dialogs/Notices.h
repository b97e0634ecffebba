#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Builds the notices of a screen under the canvas: the no-advert notice, where the adverts need
// the network the network watch with its quit notice, and the notice that recent progress could
// not be read. The panels start hidden; the components stay active.
void BuildNotices(engine::World& world, engine::GameObject* canvas);

// Builds the notice that shows while the progress cannot be saved: a dark strip with the
// message, hung from `parent` at the height `anchorY` (0 bottom, 1 top) of its rectangle and `y`
// above that. It starts hidden and takes no taps.
void BuildStoreNotice(engine::World& world, engine::GameObject* parent, float anchorY, float y);

}  // namespace scenes
