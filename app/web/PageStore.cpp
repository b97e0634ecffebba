#include "app/web/PageStore.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/web/PageApi.h"
#include "app/web/StoredValue.h"

namespace upmerge::web {
namespace {

constexpr const char* kPrefix = "upmerge:";
// The entries of the commit under way, as one record written before any of them: a commit that
// the storage refuses midway is finished from it at the next start. Not under the prefix, so
// that it is never read as a value.
constexpr const char* kJournal = "upmerge-journal";

std::string Entry(const std::string& key) {
  return kPrefix + key;
}

// The texts of the entries whose keys begin with `prefix`, by the rest of their keys; none when
// the storage cannot be reached.
std::optional<nlohmann::json> ReadTexts(const char* prefix) {
  char* entries = upmerge_storage_entries(prefix);
  if (!entries) return std::nullopt;
  nlohmann::json all = nlohmann::json::parse(entries, nullptr, false);
  std::free(entries);
  if (!all.is_object()) return nlohmann::json::object();
  return all;
}

// Writes the entry of `key` (its stored text, or none: removed); false when refused.
bool WriteEntry(const std::string& key, const nlohmann::json& text) {
  return text.is_string()
             ? upmerge_storage_write(Entry(key).c_str(), text.get<std::string>().c_str())
             : upmerge_storage_remove(Entry(key).c_str());
}

// Finishes the commit that the last visit left in its journal: its entries over the values, and
// written, after which the journal goes.
void FinishJournal(engine::PrefsStore::Values& values) {
  const std::optional<nlohmann::json> found = ReadTexts(kJournal);
  if (!found || !found->contains("")) return;
  const nlohmann::json journal =
      nlohmann::json::parse(found->at("").get<std::string>(), nullptr, false);
  if (!journal.is_object()) return;
  bool written = true;
  for (const auto& [key, text] : journal.items()) {
    values.erase(key);
    if (text.is_string()) {
      if (auto value = DecodeStoredValue(text.get<std::string>())) values[key] = std::move(*value);
    }
    written = WriteEntry(key, text) && written;
  }
  if (written) upmerge_storage_remove(kJournal);
}

// The values of the page's entries; none when the storage cannot be reached.
std::optional<engine::PrefsStore::Values> ReadEntries() {
  const std::optional<nlohmann::json> all = ReadTexts(kPrefix);
  if (!all) return std::nullopt;
  engine::PrefsStore::Values values;
  for (const auto& [key, text] : all->items()) {
    if (!text.is_string()) continue;
    if (auto value = DecodeStoredValue(text.get<std::string>())) values[key] = std::move(*value);
  }
  FinishJournal(values);
  return values;
}

}  // namespace

PageStore::PageStore(engine::Log& log) : PageStore(ReadEntries(), log) {}

// No entries and no storage both start the store empty; only the missing optional marks it
// unreachable.
PageStore::PageStore(std::optional<Values> stored, engine::Log& log)
    : PrefsStore(stored.value_or(Values{}), &log), reachable_(stored.has_value()) {}

std::optional<std::string> PageStore::Persist(const std::set<std::string>& keys) {
  if (!reachable_) return "the page storage cannot be reached";
  nlohmann::json journal = nlohmann::json::object();
  for (const std::string& key : keys) {
    const std::optional<engine::PrefValue> value = Find(key);
    journal[key] = value ? nlohmann::json(EncodeStoredValue(*value)) : nlohmann::json();
  }
  if (!upmerge_storage_write(kJournal, journal.dump().c_str())) {
    return "the page storage refused a write";
  }
  for (const auto& [key, text] : journal.items()) {
    if (!WriteEntry(key, text)) return "the page storage refused a write";
  }
  upmerge_storage_remove(kJournal);
  return std::nullopt;
}

}  // namespace upmerge::web
