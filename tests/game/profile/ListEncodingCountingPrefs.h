#pragma once

#include <optional>
#include <string>

#include "engine/Prefs.h"

namespace profile_testing {

// An in-memory store that counts its reads.
class CountingPrefs : public engine::MemoryPrefs {
 public:
  std::optional<engine::PrefValue> Find(const std::string& key) const override {
    ++finds;
    return MemoryPrefs::Find(key);
  }
  mutable int finds = 0;
};

}  // namespace profile_testing
