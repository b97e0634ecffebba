#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Text;
class Outline;

// Easing curves. Default is the facility's default (out-quad), used where a rule sets none.
enum class Ease { Default, Linear, InOutCubic };
float Evaluate(Ease ease, float t);

enum class TweenKind { Move, MoveX, MoveY, Scale, TextAlpha, OutlineAlpha };

// One running tween. Its setters return itself, for chaining right after it is started.
class Tween {
 public:
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
  }
  // Stops it where it stands, without completing it.
  void Kill() { killed_ = true; }
  bool IsActive() const { return !killed_ && !done_; }
  // Names this tween for TweenEngine::Kill after the reference is gone.
  uint64_t Id() const { return id_; }

 private:
  friend class TweenEngine;
  TweenKind kind_ = TweenKind::Move;
  GameObject* object_ = nullptr;  // the object whose life the tween shares
  Object* target_ = nullptr;      // object, text or outline that is changed
  std::weak_ptr<const Object> alive_;
  Vec3 from_, to_;
  double start_ = 0;
  float duration_ = 0;
  Ease ease_ = Ease::Default;
  std::function<void()> onComplete_;
  bool killed_ = false;
  bool done_ = false;
  uint64_t id_ = 0;
};

// Runs every tween of a world. A tween started at time t with duration d completes on the first
// frame whose time is at or after t + d, in the tween phase of that frame; completions of one
// frame run in the order the tweens were started.
class TweenEngine {
 public:
  explicit TweenEngine(const double& clock) : clock_(clock) {}

  Tween& Move(GameObject* obj, Vec3 to, float duration);
  Tween& MoveX(GameObject* obj, float x, float duration);
  Tween& MoveY(GameObject* obj, float y, float duration);
  Tween& Scale(GameObject* obj, float scale, float duration);
  Tween& TextAlpha(Text* text, float alpha, float duration);
  Tween& OutlineAlpha(Outline* outline, float alpha, float duration);

  // Stops every tween of the object (including its text and outline) without completing them.
  void Kill(const GameObject* obj);
  // Stops the tween with this id, if it still runs, without completing it.
  void Kill(uint64_t tweenId);
  void Advance();
  int ActiveCount() const;
  // The earliest time a running tween completes, if any runs.
  std::optional<double> NextEnd() const;

 private:
  Tween& Start(TweenKind kind, GameObject* obj, Object* target, Vec3 from, Vec3 to, float dur);
  static void Apply(Tween& t, float k);

  const double& clock_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
