/*
 * Carries the progress of block values: the highest ever, the highest of this game, and the base
 * power that new blocks are dealt from. RefreshChangeHighBlock is the full path and compares a
 * value with both highs before either is overwritten. Changes go to the store as they happen,
 * except the current block, which is only set in memory here.
 */
#include <cmath>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/profile/BlockTiers.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/StoredGame.h"
#include "game/profile/UserManager.h"

namespace {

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

}  // namespace

float UserManager::GenBlockNumber() {
  return DealBlock(baseNumberPowCnt, *world().services().random);
}

void UserManager::SendHighBlockMilestone(float h) const {
  for (const Milestone& m : kMilestones) {
    // The tolerance is far below the float spacing at 2048, so this is in effect equality: 4096
    // raises nothing, and a jump past an entry does not raise it.
    if (std::fabs(h - m.value) < 0.000001f) OnMilestoneEvent.Raise(m.eventName);
  }
}

void UserManager::RefreshBaseNumber(float h, float old) {
  baseNumberPowCnt = tiers::BasePowOf(h);
  // With tierOffered_ at 3, a rise to base power 3 stays silent and one to 4 raises the event; the
  // new power is stored either way.
  if (tiers::RaisesArea(old, h) && baseNumberPowCnt > tierOffered_) {
    OnChangeBlockAreaEvent.Raise();
  }
  Utils::StoreInt(Store(), "baseNumber", baseNumberPowCnt);
}

void UserManager::RefreshChangeHighBlock(float h) {
  if (h > curHighBlockNumber) {
    SendHighBlockMilestone(h);
    curHighBlockNumber = h;
    Utils::StoreFloat(Store(), "curHighBlockNumber", curHighBlockNumber);
  }
  // Must come before the next call, which overwrites the old highest that the rise is measured
  // from.
  if (h > curGameHighestNumber) RefreshBaseNumber(h, curGameHighestNumber);
  ChangeCurGameHighestNumber(h);
}

void UserManager::ChangeCurGameHighestNumber(float value) {
  // Taken before the assignment because both events depend on it: the first is raised while the
  // old highest still stands, the second with the new one in place.
  const bool rises = value > curGameHighestNumber;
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

void UserManager::SetTierOffered(int32_t pow) {
  if (pow == tierOffered_) return;
  // LoadAll clamps the stored power to 0 to 7, so a larger one would come back as 7.
  tierOffered_ = pow;
  Utils::StoreInt(Store(), "undoTierOffered", tierOffered_);
}
