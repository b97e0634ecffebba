#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// When it first runs, shrinks its object's rectangle to the share of the screen that the safe
// area covers, kept centred: on each axis the whole unsafe margin comes off both ends.
class MatchSaveArea : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::Ref<engine::GameObject> rectTransform;
};
