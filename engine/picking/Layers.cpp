/*
 * Keeps a fixed table of layer names, found by number or by text, in one instance per world that
 * is made on first use.
 */
#include "engine/picking/Layers.h"

#include "engine/World.h"

namespace engine {

bool LayerTable::Define(int32_t layer, const std::string& name) {
  if (layer < 0 || layer >= static_cast<int32_t>(names_.size())) return false;
  names_[static_cast<size_t>(layer)] = name;
  return true;
}

int32_t LayerTable::NameToLayer(const std::string& name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int32_t>(i);
  }
  return -1;
}

std::string LayerTable::LayerToName(int32_t layer) const {
  if (layer < 0 || layer >= static_cast<int32_t>(names_.size())) return "";
  return names_[static_cast<size_t>(layer)];
}

LayerTable& Layers(const World& world) {
  return world.State<LayerTable>();
}

}  // namespace engine
