/*
 * Checks the player's profile on an in-memory store: what it loads, which stored values it
 * replaces, and how later changes are written and announced. Stored values have to be planted
 * before Boot, since the load has already happened when Boot returns. The store keeps its content
 * across Reset, so Reset followed by Boot acts as a restart on the same data. Changes are then
 * judged by the profile's fields, the stored keys, the events raised and the calls recorded by the
 * bridge.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "UserManagerFixture.h"
#include "game/profile/UtilsLists.h"

namespace {

using profile_testing::UserManagerFixture;

// Records the key of every read, in order.
class ReadOrderPrefs : public engine::MemoryPrefs {
 public:
  // Mutable because Find is const in the base class and still has to record.
  mutable std::vector<std::string> reads;
  std::optional<engine::PrefValue> Find(const std::string& key) const override {
    // A key is noted at its first read only, so reading it again does not alter the recorded
    // order.
    if (std::find(reads.begin(), reads.end(), key) == reads.end()) reads.push_back(key);
    return MemoryPrefs::Find(key);
  }
};

TEST_F(UserManagerFixture, FirstStartGivesTheDefaults) {
  Boot();
  EXPECT_EQ(user->diamondCnt, 350);
  EXPECT_EQ(user->highestScore, 0);
  EXPECT_EQ(user->curScore, 0);
  EXPECT_EQ(user->baseNumberPowCnt, 1);
  EXPECT_TRUE(user->isEffectOn);
  EXPECT_TRUE(user->isShakeOn);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_TRUE(user->blockInfoList.empty());
  EXPECT_EQ(user->curHighBlockNumber, 2);
  EXPECT_EQ(user->curGameHighestNumber, 2);
  // The six powers from 2^1 to 2^6, matching the base power of 1 checked above. The deal is
  // random, so the test can only ask for membership.
  const std::set<float> dealt{2, 4, 8, 16, 32, 64};
  EXPECT_TRUE(dealt.count(user->curBlockNumber));
  EXPECT_TRUE(dealt.count(user->nextBlockNumber));
  EXPECT_GE(user->addDiamondCnt, 40);
  EXPECT_LE(user->addDiamondCnt, 60);
}

TEST_F(UserManagerFixture, LoadsEveryKeyInItsFixedOrder) {
  ReadOrderPrefs prefs;
  engine::Services services = tw.Services();
  // The world is rebuilt around the recording store before Boot, so that the profile's load reads
  // through it.
  services.prefs = &prefs;
  tw.world = std::make_unique<engine::World>(services);
  Boot();
  // The store is empty, so a list shows up only by its count key; a stored list would add a read
  // for each element.
  const std::vector<std::string> expected{"curGameHighestNumber",
                                          "UseLanguage",
                                          "isEffectOn",
                                          "isShakeOn",
                                          "lastLoginTime",
                                          "dailyQuestCntListIntList",
                                          "lastSignUpTime",
                                          "signUpDayCnt",
                                          "curHighBlockNumber",
                                          "curGameHammerCnt",
                                          "curGameChangeitemCnt",
                                          "baseNumber",
                                          "diamondCnt",
                                          "highestScore",
                                          "curScore",
                                          "curBlockNumber",
                                          "nextBlockNumber",
                                          "blockInfoListFloat1RowList",
                                          "theme",
                                          "blockPalette",
                                          "reduceMotion",
                                          "bestRoadHint",
                                          "recordsGamesPlayed",
                                          "recordsBestScore",
                                          "recordsHighestBlock",
                                          "recordsLastScoresFloatList",
                                          "recordsHighestBlockGamesIntList",
                                          "recordsSends",
                                          "recordsMerges",
                                          "recordsLongestCombo",
                                          "recordsSecondsPlayed",
                                          "recordsGameCounted",
                                          "recordsBestBefore",
                                          "recordsCountedHighest",
                                          "undoTierOffered"};
  EXPECT_EQ(prefs.reads, expected);
}

TEST_F(UserManagerFixture, LoadsStoredValues) {
  tw.prefs.SetInt("diamondCnt", 1234);
  tw.prefs.SetInt("isEffectOn", 2);  // only 1 means on
  tw.prefs.SetInt("isShakeOn", 0);
  // The language is stored as an int, and 2 loads as Japanese.
  tw.prefs.SetInt("UseLanguage", 2);
  tw.prefs.SetFloat("curBlockNumber", 16);
  tw.prefs.SetFloat("highestScore", 900);
  tw.prefs.SetString("lastSignUpTime", "1767225600");
  // The elements must come back unchanged, including the negative one and the large one.
  Utils::SetIntList(tw.prefs, "dailyQuestCntList", {1, -1, 40});
  Utils::Set2DFloatList(tw.prefs, {{8, 4}, {0}}, "blockInfoList");
  Boot();
  EXPECT_EQ(user->diamondCnt, 1234);
  EXPECT_FALSE(user->isEffectOn);
  EXPECT_FALSE(user->isShakeOn);
  EXPECT_EQ(user->languageID, LocalLanguage::Japanese);
  EXPECT_EQ(user->curBlockNumber, 16);
  EXPECT_EQ(user->highestScore, 900);
  EXPECT_EQ(user->lastSignUpTime, "1767225600");
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{1, -1, 40}));
  EXPECT_EQ(user->blockInfoList, (std::vector<std::vector<float>>{{8, 4}, {0}}));
}

// Numbers that no game writes: a score must be a finite number of at least 0, diamonds at
// least 0; anything else reads as 0.
TEST_F(UserManagerFixture, StoredNumbersNoGameWritesReadAsZero) {
  struct Case {
    float score;
    int32_t diamonds;
    float scoreRead;
    int32_t diamondsRead;
  };
  const float inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{std::nanf(""), -1, 0, 0}, Case{inf, -350, 0, 0}, Case{-inf, 0, 0, 0},
                        Case{-8, 5, 0, 5}, Case{0, 1, 0, 1}, Case{12.5f, 350, 12.5f, 350}}) {
    tw.prefs.SetFloat("curScore", c.score);
    tw.prefs.SetFloat("highestScore", c.score);
    tw.prefs.SetInt("diamondCnt", c.diamonds);
    // Reset drops the old profile but keeps the values just stored. Boot has to follow before
    // `user` is used again, as it points `user` at the new profile.
    tw.Reset();
    Boot();
    EXPECT_EQ(user->curScore, c.scoreRead) << c.score;
    EXPECT_EQ(user->highestScore, c.scoreRead) << c.score;
    EXPECT_EQ(user->diamondCnt, c.diamondsRead) << c.diamonds;
  }
  // The last case left a best of 12.5, which 4 does not beat. No score compares greater than an
  // infinite or NaN best, so such a value, if loaded, would stay the best for good.
  user->ChangeCurScore(4);
  EXPECT_EQ(user->highestScore, 12.5f) << "a finite best is kept";
}

// Only a power of two from 2 to 2^60 is a block: a current or next value of any other kind is
// dealt afresh, and such a board entry is left out (0 still marks an empty road).
TEST_F(UserManagerFixture, StoredBlockValuesNoGameWritesAreNotDealt) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::set<float> dealt{2, 4, 8, 16, 32, 64};
  // Each value fails in its own way: 3 and 1e10 are not powers of two, 0.5 and 1 are powers below
  // the range, 2^61 is the first one above it, and the rest are negative, tiny, huge or not
  // finite.
  for (const float odd : {-1.0f, 0.5f, 3.0f, 1e-45f, 3.4e38f, 1e10f, std::ldexp(1.0f, 61),
                          std::nanf(""), inf, -inf, 1.0f, -4.0f}) {
    tw.prefs.SetFloat("curBlockNumber", odd);
    tw.prefs.SetFloat("nextBlockNumber", odd);
    Utils::Set2DFloatList(tw.prefs, {{8, odd, 4}, {odd}, {0}}, "blockInfoList");
    tw.Reset();
    Boot();
    EXPECT_TRUE(dealt.count(user->curBlockNumber)) << odd << " -> " << user->curBlockNumber;
    EXPECT_TRUE(dealt.count(user->nextBlockNumber)) << odd << " -> " << user->nextBlockNumber;
    // Only the odd entry goes, not its road: {odd} becomes an empty row, so the roads after it
    // keep their index.
    EXPECT_EQ(user->blockInfoList, (std::vector<std::vector<float>>{{8, 4}, {}, {0}})) << odd;
  }
  // Both ends of the range, 2 and 2^60, are themselves valid.
  for (const float valid : {2.0f, 4096.0f, std::ldexp(1.0f, 60)}) {
    tw.prefs.SetFloat("curBlockNumber", valid);
    Utils::Set2DFloatList(tw.prefs, {{valid}}, "blockInfoList");
    tw.Reset();
    Boot();
    EXPECT_EQ(user->curBlockNumber, valid);
    EXPECT_EQ(user->blockInfoList, (std::vector<std::vector<float>>{{valid}}));
  }
}

// The base power shifts the whole deal: 7 gives 2^7 to 2^12, thus 128 to 4096, where 1 gives 2 to
// 64.
TEST_F(UserManagerFixture, DefaultBlockValuesAreDealtWithTheStoredBasePower) {
  tw.prefs.SetInt("baseNumber", 7);
  Boot();
  EXPECT_GE(user->curBlockNumber, 128);
  EXPECT_LE(user->curBlockNumber, 4096);
  EXPECT_GE(user->nextBlockNumber, 128);
  EXPECT_LE(user->nextBlockNumber, 4096);
}

TEST_F(UserManagerFixture, ChangesAreWrittenThroughAndSurviveARestart) {
  Boot();
  // Flushes are counted from here, so the test does not depend on how many Boot itself caused.
  const int flushes = tw.prefs.FlushCount();
  user->ChangeDiamond(100);
  EXPECT_EQ(tw.prefs.FlushCount(), flushes + 1);
  user->ChangeCurScore(64);
  EXPECT_EQ(tw.prefs.FlushCount(), flushes + 3);  // curScore, then the beaten best score
  user->SaveBlockInfo({{64}});
  // No time passes between the changes and the restart, so each value must have reached the store
  // by the time its call returned.
  tw.Reset();
  Boot();
  // The 350 of a first start plus the 100 added.
  EXPECT_EQ(user->diamondCnt, 450);
  EXPECT_EQ(user->curScore, 64);
  EXPECT_EQ(user->highestScore, 64);
  EXPECT_EQ(user->blockInfoList, (std::vector<std::vector<float>>{{64}}));
}

TEST_F(UserManagerFixture, ChangeDiamondRefusesOverspendingAndSendsOneMilestone) {
  Boot();
  struct Case {
    int32_t start;
    int32_t change;
    bool accepted;
    int32_t after;
    const char* milestone;  // null: none
  };
  // A milestone is sent when the count passes from below it to at least its value: 499 + 1 sends
  // Diamond500, but 500 + 499 sends nothing. A jump over two sends only the lower, as 400 + 800 =
  // 1200 passes 500 and 1000. Reaching 3000 sends none.
  const Case cases[] = {
      {350, -350, true, 0, nullptr},          {350, -351, false, 350, nullptr},
      {350, 0, true, 350, nullptr},           {499, 1, true, 500, "Diamond500"},
      {500, 499, true, 999, nullptr},         {900, 100, true, 1000, "Diamond1000"},
      {1499, 1, true, 1500, "Diamond1500"},   {1999, 1, true, 2000, "Diamond2000"},
      {2400, 200, true, 2600, "Diamond2500"}, {2600, 400, true, 3000, nullptr},
      {400, 800, true, 1200, "Diamond500"},
  };
  for (const Case& c : cases) {
    // Setting the field directly gives the starting count without a write, an event or a
    // milestone.
    user->diamondCnt = c.start;
    // With the key gone, its presence afterwards shows whether the call wrote, even for a change
    // of 0 that leaves the count as it was.
    tw.prefs.Delete("diamondCnt");
    tw.bridge.calls.clear();
    std::vector<int32_t> raised;
    user->OnChangeDiamondEvent.Subscribe(nullptr, [&](int32_t v) { raised.push_back(v); });
    EXPECT_EQ(user->ChangeDiamond(c.change), c.accepted) << c.start << " " << c.change;
    EXPECT_EQ(user->diamondCnt, c.after) << c.start << " " << c.change;
    EXPECT_EQ(tw.prefs.HasKey("diamondCnt"), c.accepted) << c.start << " " << c.change;
    // The event carries the change, not the new total; an accepted change of 0 is still announced,
    // a refused one is not.
    EXPECT_EQ(raised, c.accepted ? std::vector<int32_t>{c.change} : std::vector<int32_t>{});
    const auto expected =
        c.milestone ? std::vector<std::string>{Sent(c.milestone)} : std::vector<std::string>{};
    EXPECT_EQ(SentEvents(), expected) << c.start << " " << c.change;
    // The handler refers to this pass's `raised`, so it must be gone before the vector is
    // destroyed and the next case subscribes its own.
    user->OnChangeDiamondEvent.Unsubscribe(nullptr);
  }
}

// Starting 5 below the largest int, adding 100 would overflow. The change is accepted all the same
// and the count stops at the maximum.
TEST_F(UserManagerFixture, DiamondCountSaturatesInsteadOfOverflowing) {
  tw.prefs.SetInt("diamondCnt", std::numeric_limits<int32_t>::max() - 5);
  Boot();
  EXPECT_TRUE(user->ChangeDiamond(100));
  EXPECT_EQ(user->diamondCnt, std::numeric_limits<int32_t>::max());
}

// Item 1 costs 150 plus 20 for each hammer used, so 3 uses give 210; item 2 costs 175 plus 35 for
// each change, so 2 give 245. Other items cost 0. The result is held between 0 and the largest
// int: -100 hammers would come to -1850 and give 0.
TEST_F(UserManagerFixture, ItemPricesClimbWithUse) {
  Boot();
  struct Case {
    int32_t hammers, changes, item, price;
  };
  const int32_t big = std::numeric_limits<int32_t>::max();
  for (const Case& c :
       {Case{0, 0, 1, 150}, Case{1, 0, 1, 170}, Case{3, 0, 1, 210}, Case{0, 0, 2, 175},
        Case{0, 1, 2, 210}, Case{0, 2, 2, 245}, Case{5, 5, 0, 0}, Case{5, 5, 3, 0},
        Case{big, 0, 1, big}, Case{-100, 0, 1, 0}}) {
    user->curGameHammerCnt = c.hammers;
    user->curGameChangeitemCnt = c.changes;
    EXPECT_EQ(user->NeedDiamondCnt(c.item), c.price) << c.hammers << " " << c.changes;
  }
}

TEST_F(UserManagerFixture, ScoreKeepsTheBestAndAlwaysAnnounces) {
  Boot();
  int raised = 0;
  user->OnChangeCurScoreEvent.Subscribe(nullptr, [&] { ++raised; });
  user->ChangeCurScore(100);
  EXPECT_EQ(user->highestScore, 100);
  // Removing the key makes a repeated write of the best visible, which the unchanged number could
  // not show.
  tw.prefs.Delete("highestScore");
  user->ChangeCurScore(100);  // equal to the best: the best is not written again
  EXPECT_FALSE(tw.prefs.HasKey("highestScore"));
  user->ChangeCurScore(40);  // the score may fall; the best does not
  EXPECT_EQ(user->curScore, 40);
  EXPECT_EQ(tw.prefs.GetFloat("curScore"), 40);
  EXPECT_EQ(user->highestScore, 100);
  // One event for each of the three calls, including the equal score and the lower one.
  EXPECT_EQ(raised, 3);
}

TEST_F(UserManagerFixture, AdvertRewardIsDrawnFromFortyToSixty) {
  Boot();
  int raised = 0;
  user->OnRefreshAddDiamondEvent.Subscribe(nullptr, [&] { ++raised; });
  std::set<int32_t> seen;
  // If the draw is uniform, the chance that one of the 21 values is still unseen after 400 draws
  // is below one in ten million, so the exact checks on both ends and on the size can hold.
  for (int i = 0; i < 400; ++i) {
    user->RefreshAddDiamond();
    seen.insert(user->addDiamondCnt);
  }
  EXPECT_EQ(raised, 400);
  EXPECT_EQ(*seen.begin(), 40);
  EXPECT_EQ(*seen.rbegin(), 60);
  EXPECT_EQ(seen.size(), 21u);
}

TEST_F(UserManagerFixture, DailyQuestRefreshRunsATenthOfASecondAfterTheLoad) {
  // The fraction checks that the time is cut to whole seconds rather than rounded: .75 would round
  // up to a number ending in 601.
  tw.device.unixTime = 1767225600.75;
  Boot();
  // Boot ticks with a step of 0, so the delayed refresh is still pending and the loaded value is
  // empty.
  EXPECT_EQ(user->lastLoginTime, "");
  tw.Advance(0.1);
  EXPECT_EQ(user->lastLoginTime, "1767225600");
  EXPECT_EQ(tw.prefs.GetString("lastLoginTime"), "1767225600");
}

TEST_F(UserManagerFixture, QuestProgressSkipsClaimedAndUnknownQuests) {
  // Two quests only: the first has progress 1, and -1 marks the second as claimed.
  Utils::SetIntList(tw.prefs, "dailyQuestCntList", {1, -1});
  Boot();
  // Id 0 rises from 1 to 2 and id 1 stays at -1. Ids 2 and -1 lie outside the list and must
  // neither change nor extend it.
  for (int32_t id : {0, 1, 2, -1}) user->ChangeDailyQuestInfo(id);
  EXPECT_EQ(user->dailyQuestCntList, (std::vector<int32_t>{2, -1}));
  // The store is read back as well, since progress has to be written and not just held in the
  // field.
  EXPECT_EQ(Utils::GetIntList(tw.prefs, "dailyQuestCntList", {}), (std::vector<int32_t>{2, -1}));
}

TEST_F(UserManagerFixture, PlainRequestsOnlyRaiseTheirEvents) {
  Boot();
  // Both handlers write to one journal, so it also shows that neither request raises the other's
  // event.
  std::vector<std::string> journal;
  user->OnShowWatchADBoxEvent.Subscribe(nullptr, [&] { journal.push_back("watchAd"); });
  user->OnFinishLoadCfgsEvent.Subscribe(nullptr, [&] { journal.push_back("cfgs"); });
  user->ShowWatchADBox();
  user->FinishLoadLanguageCfg();
  EXPECT_EQ(journal, (std::vector<std::string>{"watchAd", "cfgs"}));
}

}  // namespace
