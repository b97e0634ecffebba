#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The banner that pops up with the length of a merge chain, then hides itself.
class Combo : public engine::Component {
 public:
  std::vector<engine::GameObject*> numberObjList;  // the two digit places, left first
  std::vector<std::string> numberSprList;          // the digit pictures 0..9
  engine::Image* hintImg = nullptr;

  void ShowCombo(int cnt);

 private:
  void ShowDigit(size_t place, int digit);

  uint32_t showing_ = 0;  // the latest call; an earlier sequence stops when a new one starts
};
