#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A multicast callback. Subscribers run synchronously, in subscription order. A raise calls the
// subscribers of the moment it started (a snapshot), so handlers may subscribe and unsubscribe
// freely; a subscriber whose owner has been destroyed is never called. Unsubscribing is by
// owner: it removes every handler that owner subscribed to this event.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // owner may be null for handlers that are not tied to an object (tests, frontends).
  void Subscribe(const Object* owner, Handler handler) {
    auto sub = std::make_shared<Sub>();
    sub->owner = owner;
    if (owner) sub->alive = owner->weak_from_this();
    sub->handler = std::move(handler);
    subs_.push_back(std::move(sub));
  }

  void Unsubscribe(const Object* owner) {
    std::erase_if(subs_, [owner](const std::shared_ptr<Sub>& s) { return s->owner == owner; });
  }

  void Raise(Args... args) const {
    auto snapshot = subs_;
    for (const auto& sub : snapshot) {
      if (sub->owner && (sub->alive.expired() || sub->owner->IsDestroyed())) continue;
      sub->handler(args...);
    }
  }

  int SubscriberCount() const { return static_cast<int>(subs_.size()); }

 private:
  struct Sub {
    const Object* owner = nullptr;
    std::weak_ptr<const Object> alive;
    Handler handler;
  };
  std::vector<std::shared_ptr<Sub>> subs_;
};

}  // namespace engine
