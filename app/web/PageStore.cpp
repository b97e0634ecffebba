/*
 * Keeps the game's saved values as text entries in the page's storage. Construction loads and
 * decodes them through ReadEntries; Persist then writes the current value of each key it is given,
 * up to the first failure.
 */
#include "app/web/PageStore.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/web/PageApi.h"
#include "app/web/StoredValue.h"

namespace upmerge::web {
namespace {

constexpr const char* kPrefix = "upmerge:";

std::string Entry(const std::string& key) {
  return kPrefix + key;
}

// The values of the page's entries; none when the storage cannot be reached.
std::optional<engine::PrefsStore::Values> ReadEntries() {
  char* entries = upmerge_storage_entries(kPrefix);
  if (!entries) return std::nullopt;
  // With exceptions turned off, malformed text gives a value that is no object, so the store
  // starts empty but still counts as reached.
  const nlohmann::json all = nlohmann::json::parse(entries, nullptr, false);
  std::free(entries);
  engine::PrefsStore::Values values;
  if (!all.is_object()) return values;
  for (const auto& [key, text] : all.items()) {
    if (!text.is_string()) continue;
    if (auto value = DecodeStoredValue(text.get<std::string>())) values[key] = std::move(*value);
  }
  return values;
}

}  // namespace

PageStore::PageStore(engine::Log& log) : PageStore(ReadEntries(), log) {}

// No entries and no storage both start the store empty; only the missing optional marks it
// unreachable.
PageStore::PageStore(std::optional<Values> stored, engine::Log& log)
    : PrefsStore(stored.value_or(Values{}), &log), reachable_(stored.has_value()) {}

std::optional<std::string> PageStore::Persist(const std::set<std::string>& keys) {
  std::optional<std::string> failure;
  if (!reachable_) failure = "the page storage cannot be reached";
  for (auto key = keys.begin(); !failure && key != keys.end(); ++key) {
    const std::optional<engine::PrefValue> value = Find(*key);
    // A key that Find no longer knows was deleted, so its entry is removed.
    const bool written =
        value ? upmerge_storage_write(Entry(*key).c_str(), EncodeStoredValue(*value).c_str())
              : upmerge_storage_remove(Entry(*key).c_str());
    if (!written) failure = "the page storage refused a write";
  }
  return failure;
}

}  // namespace upmerge::web
