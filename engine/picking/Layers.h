#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class World;

// The named picking layers of a world, numbered 0 to 31. Layer 0 is "Default"; the screen data
// names the others it uses.
class LayerTable {
 public:
  LayerTable() { names_[0] = "Default"; }
  // Names a layer; returns false for a number outside 0..31.
  bool Define(int32_t layer, const std::string& name);
  // The number of the layer with this name, or -1 when there is none.
  int32_t NameToLayer(const std::string& name) const;
  // The name of a layer, or "" when it has none.
  std::string LayerToName(int32_t layer) const;

 private:
  std::array<std::string, 32> names_;
};

// The layer table of a world.
LayerTable& Layers(const World& world);

}  // namespace engine
