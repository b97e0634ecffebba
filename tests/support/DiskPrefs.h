#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Prefs.h"

namespace testing_support {

// A store whose backend is a map in memory (its "disk"): it keeps what each commit hands it, and
// refuses every commit while `failure` is set, as a full disk does.
class DiskPrefs : public engine::PrefsStore {
 public:
  explicit DiskPrefs(engine::Log* log = nullptr, Values onDisk = {})
      : PrefsStore(onDisk, log), disk(std::move(onDisk)) {}

  Values disk;
  std::vector<std::set<std::string>> commits;  // the keys of each commit that succeeded
  std::optional<std::string> failure;

 protected:
  std::optional<std::string> Persist(const std::set<std::string>& keys) override {
    if (failure) return failure;
    for (const std::string& key : keys) {
      if (auto value = Find(key)) {
        disk[key] = *value;
      } else {
        disk.erase(key);
      }
    }
    commits.push_back(keys);
    return std::nullopt;
  }
};

}  // namespace testing_support
