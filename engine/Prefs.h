#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One stored value: a 32-bit int, a 32-bit float or a text.
using PrefValue = std::variant<int32_t, float, std::string>;

enum class PrefType { Int, Float, String };

inline PrefType TypeOf(const PrefValue& v) {
  return static_cast<PrefType>(v.index());
}
const char* TypeName(PrefType type);

// The key-value preferences store. Writes are visible at once to reads; Flush makes every write
// so far durable. A key read with another type than it was stored with reads as absent.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual std::optional<PrefValue> Find(const std::string& key) const = 0;
  virtual void Set(const std::string& key, PrefValue value) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void Flush() = 0;
  // Every stored key with its value, ordered by key.
  virtual std::map<std::string, PrefValue> All() const = 0;

  bool HasKey(const std::string& key) const { return Find(key).has_value(); }
  void SetInt(const std::string& key, int32_t v) { Set(key, PrefValue{v}); }
  void SetFloat(const std::string& key, float v) { Set(key, PrefValue{v}); }
  void SetString(const std::string& key, const std::string& v) { Set(key, PrefValue{v}); }
  int32_t GetInt(const std::string& key, int32_t def = 0) const { return Get<int32_t>(key, def); }
  float GetFloat(const std::string& key, float def = 0) const { return Get<float>(key, def); }
  std::string GetString(const std::string& key, const std::string& def = "") const {
    return Get<std::string>(key, def);
  }

 private:
  template <class T>
  T Get(const std::string& key, T def) const {
    auto v = Find(key);
    if (!v) return def;
    if (const T* typed = std::get_if<T>(&*v)) return *typed;
    return def;
  }
};

// A store that lives in memory only: tests, and headless runs without a data directory.
class MemoryPrefs : public PrefsStore {
 public:
  std::optional<PrefValue> Find(const std::string& key) const override;
  void Set(const std::string& key, PrefValue value) override { values_[key] = std::move(value); }
  void Delete(const std::string& key) override { values_.erase(key); }
  void Flush() override { ++flushCount_; }
  std::map<std::string, PrefValue> All() const override { return values_; }

  int FlushCount() const { return flushCount_; }

 private:
  std::map<std::string, PrefValue> values_;
  int flushCount_ = 0;
};

}  // namespace engine
