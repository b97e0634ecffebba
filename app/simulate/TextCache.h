#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Services.h"

namespace upmerge::app {

// Text resources read once from `source` and then served from memory, for the many games of a
// simulation; safe to share between its threads.
class TextCache : public engine::TextResources {
 public:
  explicit TextCache(const engine::TextResources& source) : source_(source) {}
  std::optional<std::string> Read(const std::string& path) const override {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = files_.find(path);
    if (it == files_.end()) it = files_.emplace(path, source_.Read(path)).first;
    return it->second;
  }

 private:
  const engine::TextResources& source_;
  mutable std::mutex lock_;
  mutable std::map<std::string, std::optional<std::string>> files_;
};

}  // namespace upmerge::app
