#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/Prefs.h"

namespace engine {
class Log;
}

namespace upmerge::web {

// The saved-value store on the page's local storage: one entry a key, under "upmerge:" + key,
// holding the value with its type (StoredValue.h). The values are read from the storage at the
// start; a commit writes the dirty keys' entries. An entry that does not decode reads as absent
// and is left as it is until the game writes that key.
//
// When the storage cannot be reached at the start (blocked, a private window that has none) or
// refuses a write (full), the commit fails: the game goes on with its values in memory and shows
// its notice, the keys stay dirty and every later commit tries again. The storage has no
// transactions: a commit refused midway may have written some of its keys, and the next commit
// that succeeds writes them all again.
class PageStore : public engine::PrefsStore {
 public:
  explicit PageStore(engine::Log& log);

 protected:
  std::optional<std::string> Persist(const std::set<std::string>& keys) override;

 private:
  PageStore(std::optional<Values> stored, engine::Log& log);

  bool reachable_;
};

}  // namespace upmerge::web
