/*
 * Saves and loads single values and lists under string keys in the world's preferences store.
 * Single values are written and flushed in one call, while lists go through the Utils list
 * helpers. Getters hand their result to a callback that runs before the getter returns, so no
 * request is left pending.
 */
#include "game/profile/DataSaveManager.h"

#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/profile/UtilsLists.h"

// Looked up on each use instead of cached, so the component must belong to a world whose
// preferences service is set.
engine::PrefsStore& DataSaveManager::Store() const {
  return *world().services().prefs;
}

void DataSaveManager::SetIntDataWithKey(const std::string& key, int32_t value) {
  Store().SetInt(key, value);
  // Flushing after each write means a value doesn't wait for a later save, at the cost of one
  // flush per call when many are set in a row.
  Store().Flush();
}

void DataSaveManager::SetFloatDataWithKey(const std::string& key, float value) {
  Store().SetFloat(key, value);
  Store().Flush();
}

void DataSaveManager::SetStringDataWithKey(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
  Store().Flush();
}

void DataSaveManager::GetIntDataWithKey(const std::string& key, int32_t def,
                                        const std::function<void(int32_t)>& callback) const {
  // An empty callback skips the read altogether, since calling an empty std::function would throw.
  // The default is passed to the store for a missing key.
  if (callback) callback(Store().GetInt(key, def));
}

void DataSaveManager::GetFloatDataWithKey(const std::string& key, float def,
                                          const std::function<void(float)>& callback) const {
  if (callback) callback(Store().GetFloat(key, def));
}

void DataSaveManager::GetStringDataWithKey(
    const std::string& key, const std::string& def,
    const std::function<void(const std::string&)>& callback) const {
  if (callback) callback(Store().GetString(key, def));
}

void DataSaveManager::SetListIntDataWithKey(const std::string& key,
                                            const std::vector<int32_t>& list) {
  Utils::SetIntList(Store(), key, list);
}

void DataSaveManager::GetListIntDataWithKey(
    const std::string& key, const std::vector<int32_t>& def,
    const std::function<void(const std::vector<int32_t>&)>& callback) const {
  // The callback gets the list by const reference, so one that needs it after returning should
  // take a copy.
  if (callback) callback(Utils::GetIntList(Store(), key, def));
}

void DataSaveManager::SetListFloatDataWithKey(const std::string& key,
                                              const std::vector<float>& list) {
  Utils::SetFloatList(Store(), key, list);
}

void DataSaveManager::GetListFloatDataWithKey(
    const std::string& key, const std::vector<float>& def,
    const std::function<void(const std::vector<float>&)>& callback) const {
  if (callback) callback(Utils::GetFloatList(Store(), key, def));
}
