#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace upmerge::render {

// Values made on first use and kept while frames use them: one that no frame has used for
// `maxIdleFrames` frames is released and dropped. A value made ahead of its first use (Keep) is
// kept until a frame uses it, then ages like the others. The sprite caches of the window's
// renderer and of the page share this.
template <class Value>
class IdleCache {
 public:
  using Release = std::function<void(Value&)>;
  IdleCache(int maxIdleFrames, Release release)
      : maxIdleFrames_(maxIdleFrames), release_(std::move(release)) {}
  ~IdleCache() {
    for (auto& [key, entry] : entries_) release_(entry.value);
  }
  IdleCache(const IdleCache&) = delete;
  IdleCache& operator=(const IdleCache&) = delete;

  // The value under `key`, made by `make` on a miss; it counts as used by this frame.
  Value& Get(const std::string& key, const std::function<Value()>& make) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      it = entries_.emplace(key, Entry{make(), frame_, false}).first;
      ++madeThisFrame_;
    }
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    entry.ahead = false;
    return entry.value;
  }
  // The value under `key` if there is one, counted as used by this frame; else null.
  Value* Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    it->second.ahead = false;
    return &it->second.value;
  }
  // The value under `key` if there is one, not counted as used; else null.
  const Value* Peek(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.value;
  }
  // Makes the value under `key` now unless it is there, and keeps it until a frame uses it.
  void Keep(const std::string& key, const std::function<Value()>& make) {
    if (entries_.find(key) == entries_.end()) entries_.emplace(key, Entry{make(), frame_, true});
  }
  // Whether a value is under `key`; it does not count as used.
  bool Has(const std::string& key) const { return entries_.count(key) > 0; }
  // Keeps an entry as if this frame had used it.
  void Touch(const std::string& key) {
    if (auto it = entries_.find(key); it != entries_.end()) it->second.lastUsed = frame_;
  }
  // Ends a frame and drops the entries left idle too long.
  void EndFrame() {
    ++frame_;
    madeLastFrame_ = madeThisFrame_;
    madeThisFrame_ = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (!it->second.ahead && frame_ - it->second.lastUsed > maxIdleFrames_) {
        release_(it->second.value);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  size_t Size() const { return entries_.size(); }
  // How many values the last ended frame had to make on use (not those made ahead).
  size_t MadeLastFrame() const { return madeLastFrame_; }

 private:
  struct Entry {
    Value value{};
    int64_t lastUsed = 0;
    bool ahead = false;  // made before a frame used it
  };
  int maxIdleFrames_;
  Release release_;
  int64_t frame_ = 0;
  size_t madeThisFrame_ = 0;
  size_t madeLastFrame_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace upmerge::render
