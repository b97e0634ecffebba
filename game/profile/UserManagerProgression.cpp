/*
 * Turns a new block value into stored progress. RefreshChangeHighBlock raises any milestone and
 * saves the all-time high, moves the base power to the tier of the value, then records the game's
 * highest; GenBlockNumber deals from that base power. The order matters: the tier step compares
 * against the old game highest, which the last step overwrites.
 */
#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kMinBasePow = 1;
constexpr int32_t kMaxBasePow = 7;
constexpr int32_t kDealtPowSpan = 6;

struct Tier {
  float lowerBound;
  int32_t basePow;
};
// Highest tier first; below the last bound the base power is 1.
constexpr Tier kTiers[] = {{524288, 7}, {262144, 6}, {131072, 5},
                           {65536, 4},  {32768, 3},  {4096, 2}};

struct Milestone {
  float value;
  const char* eventName;
};
constexpr Milestone kMilestones[] = {
    {2048.0f, "Finish2048"},           {16384.0f, "Finish16K"},
    {131072.0f, "Finish128K"},         {1048576.0f, "Finish1M"},
    {16777216.0f, "Finish16M"},        {134217728.0f, "Finish128M"},
    {1073741824.0f, "Finish1G"},       {17179869184.0f, "Finish16G"},
    {137438953472.0f, "Finish128G"},   {1099511627776.0f, "Finish1T"},
    {17592186044416.0f, "Finish16T"},  {140737488355328.0f, "Finish128T"},
    {281474976710656.0f, "Finish256T"}};

const Tier* TierOf(float h) {
  for (const Tier& tier : kTiers) {
    if (h >= tier.lowerBound) return &tier;
  }
  return nullptr;
}

}  // namespace

// A stored base power outside the seven tiers deals from the nearest tier.
float UserManager::GenBlockNumber() {
  // The upper bound is exclusive, so base power 1 deals 2 to 64 and base power 7 deals 128 to
  // 4096.
  const int32_t r = world().services().random->Range(0, kDealtPowSpan);
  const int32_t basePow = std::clamp(baseNumberPowCnt, kMinBasePow, kMaxBasePow);
  return std::ldexp(1.0f, basePow + r);
}

void UserManager::SendHighBlockMilestone(float h) const {
  for (const Milestone& m : kMilestones) {
    // Only a direct hit counts: a jump from 1024 to 4096 raises nothing for 2048.
    if (std::fabs(h - m.value) < 0.000001f) OnMilestoneEvent.Raise(m.eventName);
  }
}

void UserManager::RefreshBaseNumber(float h, float old) {
  const Tier* tier = TierOf(h);
  baseNumberPowCnt = tier ? tier->basePow : kMinBasePow;
  // Raised only when the tier's bound is crossed: 2048 to 4096 raises it, 4096 to 8192 does not.
  // Listeners already read the new base power.
  if (tier && old < tier->lowerBound) OnChangeBlockAreaEvent.Raise();
  Utils::StoreInt(Store(), "baseNumber", baseNumberPowCnt);
}

void UserManager::RefreshChangeHighBlock(float h) {
  if (h > curHighBlockNumber) {
    SendHighBlockMilestone(h);
    curHighBlockNumber = h;
    Utils::StoreFloat(Store(), "curHighBlockNumber", curHighBlockNumber);
  }
  if (h > curGameHighestNumber) RefreshBaseNumber(h, curGameHighestNumber);
  ChangeCurGameHighestNumber(h);
}

void UserManager::ChangeCurGameHighestNumber(float value) {
  const bool rises = value > curGameHighestNumber;
  // Raised before the assignment, so listeners still see the old highest; OnChangeHighBlockEvent
  // comes after it and shows the new one. An equal or lower value is stored without either event.
  if (rises) OnRiseGameHighestEvent.Raise();
  curGameHighestNumber = value;
  if (rises) OnChangeHighBlockEvent.Raise();
  Utils::StoreFloat(Store(), "curGameHighestNumber", curGameHighestNumber);
}

void UserManager::SendChangeCurGameHighestNumberMsg(float value) {
  curGameHighestNumber = value;
  Utils::StoreFloat(Store(), "curGameHighestNumber", curGameHighestNumber);
  OnChangeHighBlockEvent.Raise();
}

void UserManager::ChangeCurBlockNumber(int32_t value) {
  curBlockNumber = static_cast<float>(value);
  OnChangeCurBlockNumberEvent.Raise();
}
