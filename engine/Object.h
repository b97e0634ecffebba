#pragma once

#include <memory>

namespace engine {

// Base of scene objects and components: shared ownership inside the world, weak references
// outside it. A destroyed object reads as gone through every Ref at once, even while its memory
// is still kept until the end of the frame.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  bool IsDestroyed() const { return destroyed_; }

 protected:
  friend class World;
  friend class GameObject;
  bool destroyed_ = false;
};

// A weak reference to a scene object or component: null once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target)  // NOLINT: implicit, as a plain reference field would be
      : ptr_(target) {
    if (target) weak_ = target->weak_from_this();
  }

  T* Get() const { return (ptr_ && !weak_.expired() && !ptr_->IsDestroyed()) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  // Identity, whether or not the target still exists.
  bool operator==(const Ref& other) const { return ptr_ == other.ptr_; }
  bool Is(const T* target) const { return ptr_ == target; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const Object> weak_;
};

}  // namespace engine
