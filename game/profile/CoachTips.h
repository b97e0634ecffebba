#pragma once

#include <cstdint>

namespace engine {
class PrefsStore;
}

// The first game's tips, each shown once: how to send, what a merge does, and what the
// start-from chooser is for. Stored as the tips seen, one bit each, under "tipsSeen". A store
// without the key is a first game only when nothing has been played yet (an older store that
// has played sees no tips); a value the game could not have written reads as no key.
struct CoachTips {
  static constexpr const char* kKey = "tipsSeen";
  static constexpr int32_t kSend = 1, kMerge = 2, kStartFrom = 4, kAll = 7;

  int32_t seen = kAll;

  bool Pending(int32_t tip) const { return (seen & tip) == 0; }

  static CoachTips Load(const engine::PrefsStore& store);
  // Marks `tip` seen and stores it at once.
  static void See(engine::PrefsStore& store, int32_t tip);
  // Every tip shows again, from the next game screen and the next chooser on.
  static void ShowAgain(engine::PrefsStore& store);
};
