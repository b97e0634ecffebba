#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Prefs.h"

namespace upmerge::web {

// The saved-value store on the page's local storage: one entry a key, under "upmerge:" + key,
// holding the value with its type (StoredValue.h). Every write goes to the storage before the
// call returns, so Flush has nothing left to do; reads come from the copy read at the start.
//
// When the storage cannot be reached at the start (blocked, a private window that has none) or
// refuses a write (full), the game goes on with its values in memory only, and the page shows
// once that progress will not be kept. An entry that does not decode reads as absent and is left
// as it is until the game writes that key.
class PageStore : public engine::PrefsStore {
 public:
  PageStore();

  std::optional<engine::PrefValue> Find(const std::string& key) const override;
  void Set(const std::string& key, engine::PrefValue value) override;
  void Delete(const std::string& key) override;
  void Flush() override {}
  std::map<std::string, engine::PrefValue> All() const override { return values_; }

  // Whether the values still reach the storage.
  bool Kept() const { return kept_; }

 private:
  void Load();
  void Lose();

  std::map<std::string, engine::PrefValue> values_;
  bool kept_ = true;
};

}  // namespace upmerge::web
