#include "game/profile/UserManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/profile/Comfort.h"
#include "game/profile/DailyStamp.h"
#include "game/profile/ItemPrices.h"
#include "game/profile/RecordsStore.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/StoredGame.h"
#include "game/profile/UtilsFramework.h"
#include "game/profile/UtilsLists.h"

namespace {

constexpr int64_t kLastDiamondMilestone = 2500;
constexpr int64_t kDiamondMilestoneStep = 500;

int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The milestone a diamond count reaches, if any: only the one just above the band of the old
// count is tested.
std::string DiamondMilestone(int64_t oldCnt, int64_t newCnt) {
  if (oldCnt >= kLastDiamondMilestone) return "";
  const int64_t threshold = oldCnt < kDiamondMilestoneStep
                                ? kDiamondMilestoneStep
                                : (oldCnt / kDiamondMilestoneStep + 1) * kDiamondMilestoneStep;
  return newCnt >= threshold ? "Diamond" + std::to_string(threshold) : "";
}

}  // namespace

engine::PrefsStore& UserManager::Store() const {
  return *world().services().prefs;
}

void UserManager::Start() {
  LoadAll();
  OnRefreshAddDiamondEvent.Raise();
  Utils::DelayToInvokeDo(
      *this, [this] { RefreshDailyQuestInfo(); }, 0.1f);
}

// Every read is synchronous, so each value is in place before the next one is read; the game in
// progress comes from the one loader the simulator starts from too.
void UserManager::LoadAll() {
  const engine::PrefsStore& store = Store();
  StoredGame game;
  game.LoadHighest(store);
  curGameHighestNumber = game.gameHighest;
  languageID = CommonFunc::GetUseLanguage(world());
  isEffectOn = store.GetInt("isEffectOn", 1) == 1;
  isShakeOn = store.GetInt("isShakeOn", 1) == 1;
  lastLoginTime = store.GetString("lastLoginTime", "");
  dailyQuestCntList = Utils::GetIntList(store, "dailyQuestCntList", {0, 0, 0});
  lastSignUpTime = store.GetString("lastSignUpTime", "");
  signUpDayCnt = store.GetInt("signUpDayCnt", 0);
  curHighBlockNumber = store.GetFloat("curHighBlockNumber", 2);
  game.LoadRest(store, *world().services().random);
  curGameHammerCnt = game.hammerUses;
  curGameChangeitemCnt = game.changeUses;
  baseNumberPowCnt = game.basePow;
  diamondCnt = game.diamonds;
  highestScore = game.bestScore;
  curScore = game.score;
  curBlockNumber = game.current;
  nextBlockNumber = game.next;
  blockInfoList = game.board;
  addDiamondCnt = game.advertBonus;
  Comfort::Load(world());
  records = RecordsStore::Load(store, &world().log());
  tierOffered_ = std::clamp(store.GetInt("undoTierOffered", 0), 0, 7);
  lastMoveTime_ = world().Time();
}

bool UserManager::ChangeDiamond(int32_t value) {
  const int64_t oldCnt = diamondCnt;
  const int64_t newCnt = oldCnt + value;
  if (newCnt < 0) return false;
  if (const std::string milestone = DiamondMilestone(oldCnt, newCnt); !milestone.empty()) {
    OnMilestoneEvent.Raise(milestone);
  }
  diamondCnt = SaturateToInt32(newCnt);
  Utils::StoreInt(Store(), "diamondCnt", diamondCnt);
  OnChangeDiamondEvent.Raise(value);
  return true;
}

int32_t UserManager::NeedDiamondCnt(int32_t itemId) const {
  if (itemId == 1) return kHammerPrice.For(curGameHammerCnt);
  if (itemId == 2) return kChangeItemPrice.For(curGameChangeitemCnt);
  return 0;
}

void UserManager::ChangeCurScore(float score) {
  curScore = score;
  Utils::StoreFloat(Store(), "curScore", curScore);
  if (curScore > highestScore) {
    highestScore = curScore;
    Utils::StoreFloat(Store(), "highestScore", highestScore);
  }
  OnChangeCurScoreEvent.Raise();
}

void UserManager::RefreshAddDiamond() {
  addDiamondCnt = DrawAdvertBonus(*world().services().random);
  OnRefreshAddDiamondEvent.Raise();
}

// The store holds the board the profile loaded or saved last: an equal board is not written again
// (a chain counts the board after every step, often without a change), and of another only the
// roads that differ from the one saved last.
void UserManager::SaveBlockInfo(const std::vector<std::vector<float>>& info) {
  if (info == blockInfoList) return;
  storedBoard_.Write(Store(), info, &blockInfoList);
  blockInfoList = info;
}

// A quest id that the stored list does not hold is ignored, like a claimed quest.
void UserManager::ChangeDailyQuestInfo(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(dailyQuestCntList.size())) return;
  int32_t& cnt = dailyQuestCntList[static_cast<size_t>(id)];
  if (cnt < 0 || cnt == std::numeric_limits<int32_t>::max()) return;
  ++cnt;
  Utils::SetIntList(Store(), "dailyQuestCntList", dailyQuestCntList);
}

// The counters restart on the first refresh on another local day than the last refresh (a
// day after today too: the clock was turned back), and the refresh is stamped with now.
void UserManager::RefreshDailyQuestInfo() {
  const double now = world().services().device->UnixTimeNow();
  if (Utils::OnAnotherDay(lastLoginTime, Utils::LocalFromUnix(now))) {
    dailyQuestCntList = {0, 0, 0};
    Utils::SetIntList(Store(), "dailyQuestCntList", dailyQuestCntList);
  }
  lastLoginTime = Utils::UnixTimeText(now);
  Utils::StoreString(Store(), "lastLoginTime", lastLoginTime);
}
