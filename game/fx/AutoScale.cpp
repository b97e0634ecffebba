#include "game/fx/AutoScale.h"

#include "engine/GameObject.h"
#include "game/profile/Comfort.h"

void AutoScale::Start() {
  if (oriScale >= 1) changeDir = -1;
  curScale = oriScale;
  Apply();
}

// With the motion reduced the object rests at its scale: the pulse does not run.
void AutoScale::ChangeAutoStatus(bool status) {
  isAutoChange = status && !Comfort::MotionReduced(world());
  changeDir = 1;
  curScale = oriScale;
  Apply();
}

void AutoScale::Update(float /*dt*/) {
  if (!isAutoChange) return;
  curScale += changeDir * changeSpeed;
  if (curScale > maxScale) {
    curScale = maxScale;
    changeDir = -1;
  } else if (curScale < minScale) {
    curScale = minScale;
    changeDir = 1;
  }
  Apply();
}

void AutoScale::Apply() {
  gameObject()->localScale = {curScale, curScale, curScale};
}
