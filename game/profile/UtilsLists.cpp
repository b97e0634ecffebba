#include "game/profile/UtilsLists.h"

#include <algorithm>
#include <type_traits>

#include "engine/Prefs.h"

namespace Utils {
namespace {

constexpr const char* kIntSuffix = "IntList";
constexpr const char* kFloatSuffix = "FloatList";
constexpr const char* kRowSuffix = "Float1RowList";
constexpr int32_t kMaxListLength = 65536;

// `key` holds the list's count key; each element's key is that and its index, built in the same
// buffer, which is left as it came.
template <class T>
void SetListAt(engine::PrefsStore& store, std::string& key, const std::vector<T>& list) {
  const size_t base = key.size();
  for (size_t i = 0; i < list.size(); ++i) {
    key += std::to_string(i);
    store.Set(key, list[i]);
    key.resize(base);
  }
  store.SetInt(key, static_cast<int32_t>(list.size()));
  store.Flush();
}

template <class T>
void SetList(engine::PrefsStore& store, const std::string& countKey, const std::vector<T>& list) {
  std::string key = countKey;
  SetListAt(store, key, list);
}

// A count below 1 reads as the caller's default list. No list the game writes comes near
// kMaxListLength; a larger stored count is damage and reads as the default too, so that a huge
// count never turns into billions of reads or an allocation that cannot succeed.
template <class T>
std::vector<T> GetList(const engine::PrefsStore& store, const std::string& countKey,
                       const std::vector<T>& defaultList) {
  const int32_t count = store.GetInt(countKey, 0);
  if (count <= 0 || count > kMaxListLength) return defaultList;
  std::vector<T> list;
  list.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const std::string key = countKey + std::to_string(i);
    if constexpr (std::is_same_v<T, float>) {
      list.push_back(store.GetFloat(key, 0));
    } else {
      list.push_back(store.GetInt(key, 0));
    }
  }
  return list;
}

}  // namespace

void SetIntList(engine::PrefsStore& store, const std::string& key,
                const std::vector<int32_t>& list) {
  SetList(store, key + kIntSuffix, list);
}

std::vector<int32_t> GetIntList(const engine::PrefsStore& store, const std::string& key,
                                const std::vector<int32_t>& defaultList) {
  return GetList(store, key + kIntSuffix, defaultList);
}

void SetFloatList(engine::PrefsStore& store, const std::string& key,
                  const std::vector<float>& list) {
  SetList(store, key + kFloatSuffix, list);
}

std::vector<float> GetFloatList(const engine::PrefsStore& store, const std::string& key,
                                const std::vector<float>& defaultList) {
  return GetList(store, key + kFloatSuffix, defaultList);
}

void Set2DFloatList(engine::PrefsStore& store, const std::vector<std::vector<float>>& list,
                    const std::string& key) {
  Stored2DFloatList(key).Write(store, list, nullptr);
}

std::vector<std::vector<float>> Get2DFloatList(const engine::PrefsStore& store,
                                               const std::string& key) {
  const std::string rowKey = key + kRowSuffix;
  std::vector<std::vector<float>> rows;
  const float rowCount = store.GetFloat(rowKey, 0);
  if (!(rowCount <= static_cast<float>(kMaxListLength))) return rows;  // NaN, infinite or damaged
  for (int32_t i = 0; static_cast<float>(i) < rowCount; ++i) {
    rows.push_back(GetFloatList(store, rowKey + std::to_string(i), {}));
  }
  return rows;
}

Stored2DFloatList::Stored2DFloatList(const std::string& key) : rowKey_(key + kRowSuffix) {}

void Stored2DFloatList::Write(engine::PrefsStore& store,
                              const std::vector<std::vector<float>>& list,
                              const std::vector<std::vector<float>>* last) {
  const size_t known = wrote_ && last ? std::min(last->size(), list.size()) : 0;
  wrote_ = true;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i < known && (*last)[i] == list[i]) continue;
    rowListKey_.assign(rowKey_);
    rowListKey_ += std::to_string(i);
    rowListKey_ += kFloatSuffix;
    SetListAt(store, rowListKey_, list[i]);
  }
  store.SetFloat(rowKey_, static_cast<float>(list.size()));
  store.Flush();
}

}  // namespace Utils
