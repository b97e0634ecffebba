#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class PrefsStore;
}

// The list encodings of the saved-value store: a list is spread over numbered keys and a count.
namespace Utils {

void SetIntList(engine::PrefsStore& store, const std::string& key,
                const std::vector<int32_t>& list);
std::vector<int32_t> GetIntList(const engine::PrefsStore& store, const std::string& key,
                                const std::vector<int32_t>& defaultList);
void SetFloatList(engine::PrefsStore& store, const std::string& key,
                  const std::vector<float>& list);
std::vector<float> GetFloatList(const engine::PrefsStore& store, const std::string& key,
                                const std::vector<float>& defaultList);
// Note the order: data first, key second.
void Set2DFloatList(engine::PrefsStore& store, const std::vector<std::vector<float>>& list,
                    const std::string& key);
std::vector<std::vector<float>> Get2DFloatList(const engine::PrefsStore& store,
                                               const std::string& key);

}  // namespace Utils
