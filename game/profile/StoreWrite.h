#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Prefs.h"

// Write-through of single values: each is set and the store flushed at once, nothing batched.
namespace Utils {

inline void StoreInt(engine::PrefsStore& store, std::string_view key, int32_t value) {
  store.SetInt(key, value);
  store.Flush();
}

inline void StoreFloat(engine::PrefsStore& store, std::string_view key, float value) {
  store.SetFloat(key, value);
  store.Flush();
}

inline void StoreString(engine::PrefsStore& store, std::string_view key, const std::string& value) {
  store.SetString(key, value);
  store.Flush();
}

}  // namespace Utils
