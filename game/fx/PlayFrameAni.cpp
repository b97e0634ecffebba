#include "game/fx/PlayFrameAni.h"

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/profile/Comfort.h"

void PlayFrameAni::ShowAni(std::function<void()> callback) {
  gameObject()->SetActive(true);
  curIdx = 0;
  if (Comfort::MotionReduced(world())) {
    ShowStill();
    if (isLoop) return;  // a still loop needs no ticks
  }
  NextTick(std::move(callback));
}

void PlayFrameAni::ShowStill() {
  if (aniImg && !frameSprList.empty()) aniImg->sprite = frameSprList[(frameSprList.size() - 1) / 2];
}

void PlayFrameAni::ShowNoLoop(std::function<void()> callback) {
  isLoop = false;
  ShowAni(std::move(callback));
}

void PlayFrameAni::NextTick(std::function<void()> callback) {
  DelayCall(oneFrameTime, [this, callback = std::move(callback)] { Tick(callback); });
}

// With no frames a sequence has nothing to show: a looping one stops, a single run still calls
// back after one frame time, as a one-frame sequence would.
void PlayFrameAni::Tick(const std::function<void()>& callback) {
  const int n = static_cast<int>(frameSprList.size());
  if (n > 0 && (curIdx + 1 != n || isLoop)) {
    curIdx = (curIdx + 1) % n;
    if (aniImg && !Comfort::MotionReduced(world())) {
      aniImg->sprite = frameSprList[static_cast<size_t>(curIdx)];
    }
    NextTick(callback);
    return;
  }
  if (n == 0 && isLoop) return;
  if (callback) callback();
}
