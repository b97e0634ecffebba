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
// transactions, so a commit is all or nothing through a journal: its entries go first into one
// record, then each to its key, then the record goes. A commit refused midway is finished from
// the record at the next start (or by the next commit that succeeds).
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
