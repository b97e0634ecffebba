#include "game/screens/Combo.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/profile/Comfort.h"

namespace {
constexpr float kGrowScale = 1.45f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kHoldSeconds = 0.1f;
}  // namespace

void Combo::ShowDigit(size_t place, int digit) {
  if (place >= numberObjList.size() || !numberObjList[place]) return;
  auto* image = numberObjList[place]->GetComponent<engine::Image>();
  if (image && digit >= 0 && digit < static_cast<int>(numberSprList.size())) {
    image->sprite = numberSprList[static_cast<size_t>(digit)];
  }
}

// A new call while the banner still shows restarts it: the earlier sequence's tweens are killed
// and its hiding step ignored, so the new count stays up for its full 0.75 s.
void Combo::ShowCombo(int cnt) {
  engine::GameObject* banner = gameObject();
  banner->SetActive(true);
  if (!numberObjList.empty() && numberObjList[0]) numberObjList[0]->SetActive(true);
  cnt = std::clamp(cnt, 0, 99);
  const bool twoDigits = cnt >= 10;
  if (numberObjList.size() > 1 && numberObjList[1]) numberObjList[1]->SetActive(twoDigits);
  ShowDigit(0, twoDigits ? cnt / 10 : cnt);
  if (twoDigits) ShowDigit(1, cnt % 10);

  const uint32_t run = ++showing_;
  world().tweens().Kill(banner);
  if (Comfort::MotionReduced(world())) {  // still at its size, up as long as it would grow
    banner->localScale = {1, 1, 1};
    DelayCall(kGrowSeconds + kSettleSeconds + kHoldSeconds, [banner, run, this] {
      if (run == showing_) banner->SetActive(false);
    });
    return;
  }
  banner->localScale = {0, 0, 0};
  world().tweens().Scale(banner, kGrowScale, kGrowSeconds).OnComplete([this, banner, run] {
    world().tweens().Scale(banner, 1, kSettleSeconds).OnComplete([this, banner, run] {
      DelayCall(kHoldSeconds, [banner, run, this] {
        if (run == showing_) banner->SetActive(false);
      });
    });
  });
}
