/*
 * Runs the pulse as a chain: each finished text tween starts the next fade, directly at the bottom
 * and after a rest at the top. Starting and stopping both kill the tweens and raise pulse_, which
 * cuts off callbacks still waiting.
 */
#include "game/fx/AutoFade.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/profile/Comfort.h"

namespace {
constexpr float kRestSeconds = 0.4f;  // fixed; does not follow oneChangeTime
}

// With the motion reduced the label stays at full opacity: the pulse does not run.
void AutoFade::ShowAutoFade() {
  StopRunning();
  curFade = maxFade;
  if (auto* text = gameObject()->GetComponent<engine::Text>()) text->color.a = curFade;
  if (auto* outline = gameObject()->GetComponent<engine::Outline>()) {
    outline->effectColor.a = curFade;
  }
  if (!Comfort::MotionReduced(world())) OneFade();
}

void AutoFade::HideAutoFade() {
  StopRunning();
}

void AutoFade::StopRunning() {
  // Killing the tweens does not cancel a rest already scheduled by DelayCall; the changed number
  // does.
  ++pulse_;
  world().tweens().Kill(textTween_);
  world().tweens().Kill(outlineTween_);
}

void AutoFade::OneFade() {
  // Exact comparison works because curFade is only ever set to maxFade or to a finished target.
  const float target = curFade == maxFade ? minFade : maxFade;
  const uint32_t pulse = pulse_;
  if (auto* outline = gameObject()->GetComponent<engine::Outline>()) {
    outlineTween_ = world().tweens().OutlineAlpha(outline, target, oneChangeTime).Id();
  }
  auto* text = gameObject()->GetComponent<engine::Text>();
  // The chain hangs on the text tween, so without a text the outline fades once and stops.
  if (!text) return;
  textTween_ = world()
                   .tweens()
                   .TextAlpha(text, target, oneChangeTime)
                   .OnComplete([this, target, pulse] {
                     if (pulse != pulse_) return;
                     curFade = target;
                     if (target == minFade) {
                       // With the default times a full round takes 0.4 s down, 0.4 s up and 0.4 s
                       // rest.
                       OneFade();
                     } else if (gameObject()->ActiveSelf()) {
                       DelayCall(kRestSeconds, [this, pulse] {
                         if (pulse == pulse_) OneFade();
                       });
                     }
                   })
                   .Id();
}
