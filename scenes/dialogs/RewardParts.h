#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Text;
class World;
}  // namespace engine

// Pieces that the reward dialogs share, in the look of the shared screen builders.
namespace scenes::reward {

// A soft golden glow with turning beams, behind whatever is built after it at the same place.
engine::GameObject* Glow(engine::World& world, engine::GameObject* parent, const std::string& name,
                         engine::Vec3 pos, float size);
// A glowing diamond, bobbing, with an amount label under it; returns the label.
engine::Text* DiamondPrize(engine::World& world, engine::GameObject* parent, engine::Vec3 pos);
// A green button with the advert icon before its caption; returns the caption label, to which a
// caller adds a word or writes a text.
engine::Text* AdvertButton(engine::World& world, engine::GameObject* parent,
                           const std::string& name, engine::Vec3 pos, engine::Vec2 size,
                           const engine::Component* owner, std::function<void()> onClick);
// A localised caption for a label built without one.
void ShowWord(engine::Text* label, int wordId);
// Display-only block pieces "Block0".."Block{n-1}" at the given places and scales.
struct PiecePlace {
  engine::Vec3 pos;
  float scale;
};
std::vector<engine::GameObject*> BlockRow(engine::World& world, engine::GameObject* parent,
                                          const std::vector<PiecePlace>& places);

}  // namespace scenes::reward
