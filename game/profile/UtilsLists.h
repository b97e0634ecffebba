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

// A 2D list that one owner writes under its key, as Set2DFloatList encodes it: a write sets only
// the rows that differ from the ones this writer last wrote to the same store, which holds those
// already (a move of the game changes a road or two of the board's five).
class Stored2DFloatList {
 public:
  explicit Stored2DFloatList(const std::string& key);
  void Write(engine::PrefsStore& store, const std::vector<std::vector<float>>& list);

 private:
  std::string rowKey_;
  std::string rowListKey_;  // each row's list key, built in one buffer
  const engine::PrefsStore* store_ = nullptr;
  std::vector<std::vector<float>> written_;
};

}  // namespace Utils
