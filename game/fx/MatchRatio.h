#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"

// When it is created, sets the aspect ratio of its object's fitter so that the design size
// covers the screen: max(1334 / width, 750 / height).
class MatchAspectRatio : public engine::Component {
 protected:
  void Awake() override;

 private:
  engine::Ref<engine::AspectRatioFitter> aspectRatioFitter;
};
