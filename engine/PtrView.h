#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

// A read-only view of a list of owned objects as plain pointers, without copying the list. It
// stays valid while the list is not changed; a caller that changes the list while it walks it
// copies it first (ToVector).
template <class T>
class PtrView {
 public:
  using List = std::vector<std::shared_ptr<T>>;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T**;
    using reference = T*;

    Iterator() = default;
    explicit Iterator(const std::shared_ptr<T>* at) : at_(at) {}
    T* operator*() const { return at_->get(); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) { return Iterator(at_++); }
    bool operator==(const Iterator&) const = default;

   private:
    const std::shared_ptr<T>* at_ = nullptr;
  };

  PtrView() = default;
  explicit PtrView(const List& list) : begin_(list.data()), end_(list.data() + list.size()) {}

  Iterator begin() const { return Iterator(begin_); }
  Iterator end() const { return Iterator(end_); }
  size_t size() const { return static_cast<size_t>(end_ - begin_); }
  bool empty() const { return begin_ == end_; }
  T* operator[](size_t i) const { return begin_[i].get(); }
  T* back() const { return end_[-1].get(); }
  std::vector<T*> ToVector() const { return {begin(), end()}; }

 private:
  const std::shared_ptr<T>* begin_ = nullptr;
  const std::shared_ptr<T>* end_ = nullptr;
};

}  // namespace engine
