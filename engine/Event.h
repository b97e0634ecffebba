#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A multicast callback. Subscribers run synchronously, in subscription order. A raise calls the
// subscribers of the moment it started (a snapshot), so handlers may subscribe and unsubscribe
// freely; a subscriber whose owner has been destroyed is never called. Unsubscribing is by
// owner: it removes every handler that owner subscribed to this event.
//
// The snapshot is kept without copying the list: a raise walks the list as long as it was when
// the raise began, and a handler removed meanwhile stays in the list, marked with the last raise
// that still sees it, until no raise is running.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // owner may be null for handlers that are not tied to an object (tests, frontends).
  void Subscribe(const Object* owner, Handler handler) {
    auto sub = std::make_unique<Sub>();
    sub->owner = owner;
    if (owner) sub->alive = owner->weak_from_this();
    sub->handler = std::move(handler);
    subs_.push_back(std::move(sub));
  }

  void Unsubscribe(const Object* owner) {
    for (auto& sub : subs_) {
      if (sub->owner == owner && !sub->removed) {
        sub->removed = true;
        sub->lastRaise = raises_;
      }
    }
    if (running_ == 0) Sweep();
  }

  void Raise(Args... args) const {
    const uint64_t raise = ++raises_;
    const size_t count = subs_.size();
    ++running_;
    for (size_t i = 0; i < count; ++i) {
      // The subscription itself stays put while handlers add to the list, which may move.
      const Sub& sub = *subs_[i];
      if (sub.removed && sub.lastRaise < raise) continue;
      if (sub.owner && (sub.alive.expired() || sub.owner->IsDestroyed())) continue;
      sub.handler(args...);
    }
    if (--running_ == 0) Sweep();
  }

  int SubscriberCount() const {
    int count = 0;
    for (const auto& sub : subs_) count += sub->removed ? 0 : 1;
    return count;
  }

 private:
  struct Sub {
    const Object* owner = nullptr;
    std::weak_ptr<const Object> alive;
    Handler handler;
    bool removed = false;
    uint64_t lastRaise = 0;  // when removed: the last raise that still calls it
  };

  void Sweep() const {
    std::erase_if(subs_, [](const std::unique_ptr<Sub>& s) { return s->removed; });
  }

  mutable std::vector<std::unique_ptr<Sub>> subs_;
  mutable uint64_t raises_ = 0;
  mutable int running_ = 0;
};

}  // namespace engine
