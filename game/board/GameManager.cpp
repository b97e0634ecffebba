#include "game/board/GameManager.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/board/BlockItem.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/StoreWrite.h"
#include "game/profile/UserManager.h"

namespace {

constexpr int32_t kSendSound = 1;

}  // namespace

void GameManager::Awake() {
  Ins = this;
  undo_ = UndoSnapshot::Load(Store(), &world().log());
}

// The screen data may have set the durations by now.
void GameManager::Start() {
  topPos.y += blockSize - offsetSize;
  GameModel::Rules rules;
  rules.sendMoveTime = sendMoveTime;
  rules.mergeMoveTime = megreMoveTime;
  rules.hammerTime = hammerTime;
  rules.starTime = starTime;
  model_ = GameModel(rules);
  Clear();
}

// The profile holds the values the screens show and the store keeps; the model takes them as
// they are now, so that whatever changed them since (a reward, the start-from chooser, a test)
// counts.
GameModel& GameManager::Fresh() {
  model_.SetValues(ProfileValues());
  return model_;
}

GameModel::Values GameManager::ProfileValues() const {
  const UserManager& user = engine::Need(UserManager::Ins);
  GameModel::Values values;
  values.current = user.curBlockNumber;
  values.next = user.nextBlockNumber;
  values.basePow = user.baseNumberPowCnt;
  values.gameHighest = user.curGameHighestNumber;
  values.diamonds = user.diamondCnt;
  values.hammerUses = user.curGameHammerCnt;
  values.changeUses = user.curGameChangeitemCnt;
  values.combo = comboCnt;
  values.sends = sendBlockCnt;
  return values;
}

engine::PrefsStore& GameManager::Store() const {
  return *world().services().prefs;
}

double GameManager::Now() const {
  return world().Time();
}

// The old blocks' objects stay until a new game's event destroys them.
void GameManager::Clear() {
  model_.ClearBoard();
  for (auto& [id, view] : views_) oldViews_.push_back(view);
  views_.clear();
  curUsingItemId = 0;
}

GameManager::BlockRef* GameManager::Entry(int32_t road, int32_t row) {
  const BoardBlock* block = Model().At({road, row});
  if (!block) return nullptr;
  const auto view = views_.find(block->id);
  return view == views_.end() ? nullptr : &view->second;
}

BlockItem* GameManager::BlockAt(int32_t road, int32_t row) {
  BlockRef* entry = Entry(road, row);
  return entry ? BlockItem::Of(entry->Get()) : nullptr;
}

BlockItem* GameManager::ViewOf(uint32_t id) {
  const auto view = views_.find(id);
  return view == views_.end() ? nullptr : BlockItem::Of(view->second.Get());
}

void GameManager::DestroyView(uint32_t id) {
  const auto view = views_.find(id);
  if (view == views_.end()) return;
  if (view->second) view->second->DestroyImmediate();
  views_.erase(view);
}

bool GameManager::IsMoving(const BlockItem& block) const {
  return Model().IsMoving(block.blockId);
}

void GameManager::DelayInThisGame(float seconds, std::function<void()> action) {
  DelayCall(seconds, [this, generation = gameGeneration_, action = std::move(action)] {
    if (generation == gameGeneration_) action();
  });
}

void GameManager::SendBlock(int32_t roadID, bool /*needMove*/) {
  GameModel::Reports reports;
  GameModel::RangeDeal deal(*world().services().random);
  UndoSnapshot before = TakeSnapshot();
  if (!Fresh().Send(roadID, Now(), deal, reports)) return;
  KeepUndo(std::move(before));
  engine::Need(UserManager::Ins).RecordSend();
  Play(reports);
}

// A block placed at rest (the restore), or flown in without a roll or a count.
void GameManager::SendOneBlock(int32_t roadID, bool needMove, float number) {
  GameModel::Reports reports;
  Fresh().Place(roadID, number, needMove, Now(), reports);
  Play(reports);
}

// The roll of a taken send, with its sound, the hint, and the values and board saved: the block
// is dealt, so the saved board holds it from now on, even before it lands.
void GameManager::On(const GameModel::Dealt& dealt) {
  UserManager& user = engine::Need(UserManager::Ins);
  PlaySound(kSendSound);
  user.curBlockNumber = dealt.current;
  user.nextBlockNumber = dealt.next;
  OnRefreshHintBlockInfoEvent.Raise();
  SaveBlockNumber();
  Model().Snapshot(board_);
  user.SaveBlockInfo(board_);
}

void GameManager::On(const GameModel::InterstitialDue&) {
  engine::Need(AllSdkManager::Ins).ShowInterstitialAD();
}

float GameManager::GetItemPosY(int32_t itemIdx) const {
  if (itemIdx == 0) return topPos.y;
  const auto idx = static_cast<float>(itemIdx);
  return topPos.y - blockSize * idx - offsetSize * idx;
}

void GameManager::SaveBlockNumber() {
  const UserManager& user = engine::Need(UserManager::Ins);
  Utils::StoreFloat(Store(), "nextBlockNumber", user.nextBlockNumber);
  Utils::StoreFloat(Store(), "curBlockNumber", user.curBlockNumber);
}

// The values of the game in progress, each written and flushed.
void GameManager::StoreGameValues() {
  const UserManager& user = engine::Need(UserManager::Ins);
  SaveBlockNumber();
  Utils::StoreInt(Store(), "curGameChangeitemCnt", user.curGameChangeitemCnt);
  Utils::StoreInt(Store(), "curGameHammerCnt", user.curGameHammerCnt);
}
