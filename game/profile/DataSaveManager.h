#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class PrefsStore;
}

// The saved-value store component: a thin layer over the preferences store. Every setter flushes;
// every getter answers through its callback before it returns, and does nothing without one.
class DataSaveManager : public engine::Component {
 public:
  // One per thread that runs a world (the balance simulator runs a world on each of several).
  static inline thread_local DataSaveManager* Ins = nullptr;

  void SetIntDataWithKey(const std::string& key, int32_t value);
  void SetFloatDataWithKey(const std::string& key, float value);
  void SetStringDataWithKey(const std::string& key, const std::string& value);
  void GetIntDataWithKey(const std::string& key, int32_t def,
                         const std::function<void(int32_t)>& callback) const;
  void GetFloatDataWithKey(const std::string& key, float def,
                           const std::function<void(float)>& callback) const;
  void GetStringDataWithKey(const std::string& key, const std::string& def,
                            const std::function<void(const std::string&)>& callback) const;
  void SetListIntDataWithKey(const std::string& key, const std::vector<int32_t>& list);
  void GetListIntDataWithKey(
      const std::string& key, const std::vector<int32_t>& def,
      const std::function<void(const std::vector<int32_t>&)>& callback) const;
  void SetListFloatDataWithKey(const std::string& key, const std::vector<float>& list);
  void GetListFloatDataWithKey(
      const std::string& key, const std::vector<float>& def,
      const std::function<void(const std::vector<float>&)>& callback) const;

  engine::PrefsStore& Store() const;

 protected:
  void Awake() override { Ins = this; }
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }
};
