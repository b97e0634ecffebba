/*
 * Animates positions, scales and alpha values over time. The starters read the current value as
 * the beginning and hand both ends to Start, which stamps the tween with the clock and appends it
 * to the list. Advance works out each active tween's progress, bends it with Evaluate and writes
 * the result through Apply. Killing and finishing only set flags; the tween itself leaves the list
 * at the end of Advance.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InOutCubic:
      if (t < 0.5f) return 4 * t * t * t;
      return 1 - (-2 * t + 2) * (-2 * t + 2) * (-2 * t + 2) / 2;
    case Ease::Default:
      break;
  }
  return t * (2 - t);  // out-quad
}

Tween& TweenEngine::Start(TweenKind kind, GameObject* obj, Object* target, Vec3 from, Vec3 to,
                          float dur) {
  auto tween = std::make_unique<Tween>();
  tween->kind_ = kind;
  tween->object_ = obj;
  tween->target_ = target;
  tween->alive_ = target->weak_from_this();
  tween->from_ = from;
  tween->to_ = to;
  tween->start_ = clock_;
  tween->duration_ = dur;
  tween->id_ = nextId_++;
  tweens_.push_back(std::move(tween));
  // Each tween is allocated on its own, so this reference stays good while the list grows, until
  // Advance removes the tween.
  return *tweens_.back();
}

Tween& TweenEngine::Move(GameObject* obj, Vec3 to, float duration) {
  return Start(TweenKind::Move, obj, obj, obj->localPosition, to, duration);
}

Tween& TweenEngine::MoveX(GameObject* obj, float x, float duration) {
  // Apply reads only x for this kind, so the zeros go unused and a MoveY can run on the same
  // object at the same time.
  return Start(TweenKind::MoveX, obj, obj, obj->localPosition, Vec3{x, 0, 0}, duration);
}

Tween& TweenEngine::MoveY(GameObject* obj, float y, float duration) {
  return Start(TweenKind::MoveY, obj, obj, obj->localPosition, Vec3{0, y, 0}, duration);
}

Tween& TweenEngine::Scale(GameObject* obj, float scale, float duration) {
  return Start(TweenKind::Scale, obj, obj, obj->localScale, Vec3{scale, scale, scale}, duration);
}

Tween& TweenEngine::TextAlpha(Text* text, float alpha, float duration) {
  return Start(TweenKind::TextAlpha, text->gameObject(), text, Vec3{text->color.a, 0, 0},
               Vec3{alpha, 0, 0}, duration);
}

Tween& TweenEngine::OutlineAlpha(Outline* outline, float alpha, float duration) {
  return Start(TweenKind::OutlineAlpha, outline->gameObject(), outline,
               Vec3{outline->effectColor.a, 0, 0}, Vec3{alpha, 0, 0}, duration);
}

void TweenEngine::Kill(const GameObject* obj) {
  for (auto& t : tweens_) {
    // Marked, not erased, so a completion callback may call this while Advance walks the list.
    if (t->object_ == obj) t->killed_ = true;
  }
}

void TweenEngine::Kill(uint64_t tweenId) {
  for (auto& t : tweens_) {
    if (t->id_ == tweenId) t->killed_ = true;
  }
}

int TweenEngine::ActiveCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); }));
}

std::optional<double> TweenEngine::NextEnd() const {
  std::optional<double> next;
  for (const auto& t : tweens_) {
    if (!t->IsActive()) continue;
    // The same sum as in Advance, so a frame run at exactly this time completes the tween.
    const double end = t->start_ + static_cast<double>(t->duration_);
    if (!next || end < *next) next = end;
  }
  return next;
}

void TweenEngine::Apply(Tween& t, float k) {
  auto* obj = static_cast<GameObject*>(t.object_);
  switch (t.kind_) {
    case TweenKind::Move:
      obj->localPosition = {Lerp(t.from_.x, t.to_.x, k), Lerp(t.from_.y, t.to_.y, k),
                            Lerp(t.from_.z, t.to_.z, k)};
      break;
    case TweenKind::MoveX:
      obj->localPosition.x = Lerp(t.from_.x, t.to_.x, k);
      break;
    case TweenKind::MoveY:
      obj->localPosition.y = Lerp(t.from_.y, t.to_.y, k);
      break;
    case TweenKind::Scale:
      obj->localScale = {Lerp(t.from_.x, t.to_.x, k), Lerp(t.from_.y, t.to_.y, k),
                         Lerp(t.from_.z, t.to_.z, k)};
      break;
    case TweenKind::TextAlpha:
      static_cast<Text*>(t.target_)->color.a = Lerp(t.from_.x, t.to_.x, k);
      break;
    case TweenKind::OutlineAlpha:
      static_cast<Outline*>(t.target_)->effectColor.a = Lerp(t.from_.x, t.to_.x, k);
      break;
  }
}

void TweenEngine::Advance() {
  const double now = clock_;
  // Tweens started by a completion callback join the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (!t.IsActive()) continue;
    // The weak pointer is asked first, because a target that has been freed must not be read.
    if (t.alive_.expired() || t.target_->IsDestroyed() || t.object_->IsDestroyed()) {
      t.killed_ = true;
      continue;
    }
    const double end = t.start_ + static_cast<double>(t.duration_);
    // Also takes a tween of zero duration, which would otherwise divide by zero below.
    if (now >= end) {
      Apply(t, 1);
      // Set before the callback runs, so the callback already finds this tween inactive.
      t.done_ = true;
      if (t.onComplete_) {
        auto callback = std::move(t.onComplete_);
        callback();
      }
      continue;
    }
    float progress = static_cast<float>((now - t.start_) / static_cast<double>(t.duration_));
    Apply(t, Evaluate(t.ease_, std::clamp(progress, 0.0f, 1.0f)));
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->IsActive(); });
}

}  // namespace engine
