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

// A 2D list that one owner writes under its key, as Set2DFloatList encodes it, keeping the list it
// wrote last: a write sets only the rows that differ from that list, which the store holds
// already (a move of the game changes a road or two of the board's five). The first write, and
// the first after Forget, sets every row.
class Stored2DFloatList {
 public:
  explicit Stored2DFloatList(const std::string& key);
  // `last`: the list the owner wrote with this writer last, to the same store, when it keeps it.
  void Write(engine::PrefsStore& store, const std::vector<std::vector<float>>& list,
             const std::vector<std::vector<float>>* last);
  // The store may no longer hold the last list (something else wrote under the key).
  void Forget() { wrote_ = false; }

 private:
  std::string rowKey_;
  std::string rowListKey_;  // each row's list key, built in one buffer
  bool wrote_ = false;
};

}  // namespace Utils
