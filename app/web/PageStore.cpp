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

}  // namespace

PageStore::PageStore() {
  Load();
}

void PageStore::Load() {
  char* entries = upmerge_storage_entries(kPrefix);
  if (!entries) {
    Lose();
    return;
  }
  const nlohmann::json all = nlohmann::json::parse(entries, nullptr, false);
  std::free(entries);
  if (!all.is_object()) return;
  for (const auto& [key, text] : all.items()) {
    if (!text.is_string()) continue;
    if (auto value = DecodeStoredValue(text.get<std::string>())) values_[key] = std::move(*value);
  }
}

void PageStore::Lose() {
  if (!kept_) return;
  kept_ = false;
  upmerge_page_notice("storage");
}

std::optional<engine::PrefValue> PageStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void PageStore::Set(const std::string& key, engine::PrefValue value) {
  if (kept_ && !upmerge_storage_write(Entry(key).c_str(), EncodeStoredValue(value).c_str())) {
    Lose();
  }
  values_[key] = std::move(value);
}

void PageStore::Delete(const std::string& key) {
  if (kept_ && !upmerge_storage_remove(Entry(key).c_str())) Lose();
  values_.erase(key);
}

}  // namespace upmerge::web
