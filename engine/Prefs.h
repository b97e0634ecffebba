#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Log.h"

namespace engine {

// One stored value: a 32-bit int, a 32-bit float or a text.
using PrefValue = std::variant<int32_t, float, std::string>;

enum class PrefType { Int, Float, String };

inline PrefType TypeOf(const PrefValue& v) {
  return static_cast<PrefType>(v.index());
}
const char* TypeName(PrefType type);

// The key-value preferences store. Reads and writes work on the values in memory at once; a
// write leaves its key dirty, and Commit hands every dirty key to the backend in one go, all or
// nothing. The runtime commits at the end of every frame, after a screen switch's teardown and
// at a background notification, and the frontends commit at quit: so a frame's writes are
// atomic, and what the game showed at the end of a frame is what a restart finds.
//
// A commit that fails keeps its keys dirty for the next one, and its reason (CommitError) until
// a commit succeeds; the game plays on with the values in memory meanwhile. A key read with
// another type than it was stored with reads as absent.
class PrefsStore {
 public:
  using Values = std::map<std::string, PrefValue>;

  virtual ~PrefsStore() = default;

  virtual std::optional<PrefValue> Find(const std::string& key) const;
  void Set(std::string_view key, PrefValue value);
  void Delete(const std::string& key);
  // The game's word that its writes so far are to be kept: they are, by the next commit.
  void Flush() { ++flushCount_; }
  // Hands every dirty key to the backend; true when nothing is left dirty. While commits fail,
  // each one tries again, dirty keys or not.
  bool Commit();
  // The last commit of a run: when the backend no longer holds what was committed before (its
  // file was deleted under the game), every value is handed to it again.
  bool CommitLast();
  // Every stored key with its value, ordered by key.
  Values All() const { return {values_.begin(), values_.end()}; }

  bool Dirty() const { return !dirty_.empty(); }
  // Why the last commit failed, while writes fail; none once a commit has succeeded.
  const std::optional<std::string>& CommitError() const { return commitError_; }
  // What the backend found at open that it could not read (a damaged journal): recent saves
  // are lost, and the player is told. None when everything could be read.
  const std::optional<std::string>& LostAtOpen() const { return lostAtOpen_; }
  int FlushCount() const { return flushCount_; }
  // Writes that changed a value (deletions too): a reader that holds what it read can tell
  // whether it may have changed without looking it up again.
  int ChangeCount() const { return changeCount_; }
  // Commits that went to the backend, failed ones included.
  int CommitCount() const { return commitCount_; }

  bool HasKey(const std::string& key) const { return Find(key).has_value(); }
  void SetInt(std::string_view key, int32_t v) { Set(key, PrefValue{v}); }
  void SetFloat(std::string_view key, float v) { Set(key, PrefValue{v}); }
  void SetString(std::string_view key, const std::string& v) { Set(key, PrefValue{v}); }
  int32_t GetInt(const std::string& key, int32_t def = 0) const { return Get<int32_t>(key, def); }
  float GetFloat(const std::string& key, float def = 0) const { return Get<float>(key, def); }
  std::string GetString(const std::string& key, const std::string& def = "") const {
    return Get<std::string>(key, def);
  }

 protected:
  // `values`: what the backend holds. `log`, when given, hears when commits start failing and
  // when they succeed again, once each, not at every retry.
  explicit PrefsStore(Values values = {}, Log* log = nullptr)
      : values_(values.begin(), values.end()), log_(log) {}

  // Makes the current values of `keys` durable, all or nothing; a key without a value is
  // removed. Returns the reason of a failure, none on success.
  virtual std::optional<std::string> Persist(const std::set<std::string>& keys) = 0;
  // Whether the backend still holds what was committed to it.
  virtual bool Holds() const { return true; }

  // The backend cannot save from the start (a full disk): the game plays on with the values
  // read, commits fail with `reason` until one succeeds.
  void StartUnsaved(std::string reason);
  void SetLostAtOpen(std::string what) { lostAtOpen_ = std::move(what); }

 private:
  template <class T>
  T Get(const std::string& key, T def) const {
    auto v = Find(key);
    if (!v) return def;
    if (const T* typed = std::get_if<T>(&*v)) return *typed;
    return def;
  }
  void Report(const std::optional<std::string>& failure);

  // Hashed: the game's list keys share long beginnings, which makes ordered lookups slow. Found
  // by a view of the key, so that a write under a literal key builds no string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
  std::set<std::string> dirty_;
  std::optional<std::string> commitError_;
  std::optional<std::string> lostAtOpen_;
  Log* log_ = nullptr;
  ConditionLog failureLog_;
  int flushCount_ = 0;
  int commitCount_ = 0;
  int changeCount_ = 0;
};

// A store that lives in memory only: tests, and headless runs without a data directory. Its
// commits always succeed.
class MemoryPrefs : public PrefsStore {
 protected:
  std::optional<std::string> Persist(const std::set<std::string>& /*keys*/) override {
    return std::nullopt;
  }
};

}  // namespace engine
