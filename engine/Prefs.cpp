/*
 * Holds saved values in memory and collects the keys changed since the last successful commit. Set
 * and Delete fill that set, Commit passes it whole to Persist, and a failure leaves it intact for
 * the next try. Report logs the turns between failing and saving.
 */
#include "engine/Prefs.h"

#include "engine/Log.h"

namespace engine {

const char* TypeName(PrefType type) {
  switch (type) {
    case PrefType::Int:
      return "int";
    case PrefType::Float:
      return "float";
    case PrefType::String:
      return "string";
  }
  return "?";
}

std::optional<PrefValue> PrefsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// A write that leaves the value as it is changes nothing to commit: the game rewrites every
// element of a saved list at each save, and most of them are as they were.
void PrefsStore::Set(std::string_view key, PrefValue value) {
  if (auto it = values_.find(key); it == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (it->second == value) {
    return;
  } else {
    // Values of different types compare unequal, so int 1 written over float 1 counts as a change
    // and replaces the type too.
    it->second = std::move(value);
  }
  dirty_.insert(std::string(key));
  ++changeCount_;
}

void PrefsStore::Delete(const std::string& key) {
  if (values_.erase(key) == 0) return;
  // Persist finds no value under this dirty key and so removes it.
  dirty_.insert(key);
  ++changeCount_;
}

bool PrefsStore::Commit() {
  if (dirty_.empty() && !commitError_) return true;
  ++commitCount_;
  std::optional<std::string> failure = Persist(dirty_);
  // Must precede the move below, which empties the text.
  Report(failure);
  commitError_ = std::move(failure);
  if (commitError_) return false;
  dirty_.clear();
  return true;
}

bool PrefsStore::CommitLast() {
  if (!Holds()) {
    // Uncommitted deletions are already in dirty_ and go along.
    for (const auto& [key, value] : values_) dirty_.insert(key);
  }
  return Commit();
}

void PrefsStore::StartUnsaved(std::string reason) {
  Report(reason);
  commitError_ = std::move(reason);
}

void PrefsStore::Report(const std::optional<std::string>& failure) {
  if (!log_) return;
  if (failure) {
    // The reason is part of the compared line, so reasons A, A, B log two errors.
    failureLog_.Holds(*log_, LogLevel::Error,
                      "saved-value store: cannot save (" + *failure +
                          "); the game goes on and tries again every frame");
  } else if (failureLog_.Ended()) {
    log_->Info("saved-value store: saving again");
  }
}

}  // namespace engine
