#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "game/config/LocalLanguage.h"
#include "game/profile/GameRecords.h"
#include "game/profile/UtilsLists.h"

namespace engine {
class PrefsStore;
}

// The player profile: everything about the player that outlives a game. Loads every stored value
// on its first frame, then writes each change through to the store at once.
class UserManager : public engine::Component {
 public:
  // One per thread that runs a world (the balance simulator runs a world on each of several).
  static inline thread_local UserManager* Ins = nullptr;

  bool isEffectOn = true;
  float curScore = 0;
  float highestScore = 0;
  int32_t diamondCnt = 0;
  bool isShakeOn = true;
  int32_t baseNumberPowCnt = 1;
  std::vector<std::vector<float>> blockInfoList;
  float curBlockNumber = 2;
  float nextBlockNumber = 4;
  int32_t addDiamondCnt = 40;
  int32_t curGameHammerCnt = 0;
  int32_t curGameChangeitemCnt = 0;
  float curHighBlockNumber = 2;
  int32_t signUpDayCnt = 0;
  std::string lastSignUpTime;
  std::vector<int32_t> dailyQuestCntList;
  std::string lastLoginTime;
  LocalLanguage languageID = LocalLanguage::English;
  float curGameHighestNumber = 2;
  GameRecords records;
  GameRecords::Ending lastEnding;  // how the last game ended, for the game-over summary

  engine::Event<> OnFinishLoadCfgsEvent;
  engine::Event<> OnShowWatchADBoxEvent;
  engine::Event<int32_t> OnChangeDiamondEvent;
  engine::Event<> OnChangeCurScoreEvent;
  engine::Event<> OnChangeHighBlockEvent;
  engine::Event<> OnRefreshAddDiamondEvent;
  engine::Event<> OnChangeCurBlockNumberEvent;
  engine::Event<> OnChangeBlockAreaEvent;
  // A milestone of the player's progress, by its analytics name ("Diamond500", "Finish2048").
  engine::Event<std::string> OnMilestoneEvent;
  // The current game's highest value rose.
  engine::Event<> OnRiseGameHighestEvent;

  bool ChangeDiamond(int32_t value);
  int32_t NeedDiamondCnt(int32_t itemId) const;
  void ChangeCurScore(float score);
  void RefreshAddDiamond();
  void ShowWatchADBox() { OnShowWatchADBoxEvent.Raise(); }
  void FinishLoadLanguageCfg() { OnFinishLoadCfgsEvent.Raise(); }
  void SaveBlockInfo(const std::vector<std::vector<float>>& info);
  // Something else wrote to the store (a tool): the next board saved is written whole.
  void ForgetStoredBoard() { storedBoard_.Forget(); }
  static std::string GetSize(float numberCnt);

  // Block value progression.
  float GenBlockNumber();
  void RefreshChangeHighBlock(float h);
  void ChangeCurGameHighestNumber(float value);
  void SendChangeCurGameHighestNumberMsg(float value);
  void ChangeCurBlockNumber(int32_t value);
  // The highest base power whose rise an undo took back: rising to it again offers no second
  // bonus in this game. Stored under "undoTierOffered"; 0 for none.
  int32_t TierOffered() const { return tierOffered_; }
  void SetTierOffered(int32_t pow);

  // Records: the board reports each move, and the ends of games.
  void RecordSend();  // also the time played since the last move
  void RecordMerge();
  void RecordCombo(int32_t cnt);
  void RecordGameOver();
  // A new game starts over the game in progress, before it is cleared.
  void RecordNewGame();
  void ResetRecords();

  // Daily quests.
  void ChangeDailyQuestInfo(int32_t id);
  void RefreshDailyQuestInfo();

 protected:
  void Awake() override { Ins = this; }
  void Start() override;
  void OnDestroy() override {
    if (Ins == this) Ins = nullptr;
  }

 private:
  engine::PrefsStore& Store() const;
  void LoadAll();
  void SendHighBlockMilestone(float h) const;
  void RefreshBaseNumber(float h, float old);
  void CountPlayTime();

  double lastMoveTime_ = 0;  // game time of the last move, for the time played
  int32_t tierOffered_ = 0;
  Utils::Stored2DFloatList storedBoard_{"blockInfoList"};
};
