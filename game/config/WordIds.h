#pragma once

#include <cstdint>

// The IDs of the interface words that the screens show, as labels (UIWordItem::wordId) or from
// code. Every ID here must exist in each language's word file.
namespace WordIds {

// Loading screen.
inline constexpr int32_t LoadingTip = 1;

// Main menu.
inline constexpr int32_t Play = 2;  // also the start-from chooser's play button
inline constexpr int32_t BestScore = 3;
inline constexpr int32_t HighestBlock = 4;
inline constexpr int32_t DailySignUp = 5;  // menu button and the sign-up dialog's title
inline constexpr int32_t DailyQuests = 8;  // menu button and the quest dialog's title
inline constexpr int32_t Settings = 9;     // menu button and the settings dialog's title

// Game screen.
inline constexpr int32_t Score = 10;
inline constexpr int32_t Best = 11;
inline constexpr int32_t NewGame = 12;
inline constexpr int32_t Back = 13;

// Item hint: the word of item i is ItemHintOffset + i.
inline constexpr int32_t ItemHintOffset = 5;
inline constexpr int32_t HammerHint = 6;
inline constexpr int32_t ChangeHint = 7;
static_assert(HammerHint == ItemHintOffset + 1 && ChangeHint == ItemHintOffset + 2);

// Start-from chooser.
inline constexpr int32_t StartFrom = 14;
inline constexpr int32_t StartFromPrice = 16;

// Game-over and restart dialogs.
inline constexpr int32_t GameOver = 17;
inline constexpr int32_t UseItemOffer = 18;
inline constexpr int32_t NewGameQuestion = 19;
inline constexpr int32_t Yes = 20;
inline constexpr int32_t No = 21;
inline constexpr int32_t RestartQuestion = 22;

// Reward dialogs. The claim-rate label shows ClaimRate, then "x", then the multiplier.
inline constexpr int32_t ClaimRate = 15;
inline constexpr int32_t GreatJob = 23;
inline constexpr int32_t GreatJobHint = 24;
inline constexpr int32_t Excellent = 25;
inline constexpr int32_t ExcellentHint = 26;
inline constexpr int32_t Claim = 27;  // every claim button: reward, sign-up, quests
inline constexpr int32_t NoThanks = 28;
inline constexpr int32_t FreeDiamonds = 29;
inline constexpr int32_t WatchAd = 30;
inline constexpr int32_t DiamondsReceived = 31;
inline constexpr int32_t Ok = 32;

// Settings dialog.
inline constexpr int32_t Sound = 33;
inline constexpr int32_t Vibration = 34;
inline constexpr int32_t Language = 35;
inline constexpr int32_t Close = 36;

// Daily sign-up: Day1 + n - 1 is the label of day n.
inline constexpr int32_t Day1 = 37;
inline constexpr int32_t Day2 = 38;
inline constexpr int32_t Day3 = 39;
inline constexpr int32_t Day4 = 40;
inline constexpr int32_t Day5 = 41;
inline constexpr int32_t ClaimX2 = 42;
inline constexpr int32_t NextRewardIn = 43;

// Daily quests, by quest id 0..2.
inline constexpr int32_t QuestWatchAds = 44;
inline constexpr int32_t QuestUseItems = 45;
inline constexpr int32_t QuestMerge = 46;

// Notices.
inline constexpr int32_t NoNetwork = 47;
inline constexpr int32_t Quit = 48;
inline constexpr int32_t NoAdvert = 49;
inline constexpr int32_t SaveFailed = 50;

// Comfort settings: each caption, then the names of its two values (0, then 1).
inline constexpr int32_t Theme = 51;
inline constexpr int32_t ThemeDay = 52;
inline constexpr int32_t ThemeNight = 53;
inline constexpr int32_t BlockColours = 54;
inline constexpr int32_t ColoursStandard = 55;
inline constexpr int32_t ColoursSafe = 56;
inline constexpr int32_t Motion = 57;
inline constexpr int32_t MotionFull = 58;
inline constexpr int32_t MotionReduced = 59;
inline constexpr int32_t BestRoad = 61;
inline constexpr int32_t BestRoadOff = 62;
inline constexpr int32_t BestRoadOn = 63;

// The game-over summary, the records dialog, the first game's tips and undo.
inline constexpr int32_t NewBest = 100;
inline constexpr int32_t Records = 101;
inline constexpr int32_t GamesPlayed = 102;
inline constexpr int32_t RecentMean = 103;
inline constexpr int32_t Sends = 104;
inline constexpr int32_t Merges = 105;
inline constexpr int32_t LongestCombo = 106;
inline constexpr int32_t TimePlayed = 107;
inline constexpr int32_t LastScoresChart = 108;
inline constexpr int32_t HighestBlockChart = 109;
inline constexpr int32_t ResetRecords = 110;
inline constexpr int32_t ResetRecordsQuestion = 111;
inline constexpr int32_t NoGamesYet = 112;
inline constexpr int32_t TipSend = 113;
inline constexpr int32_t TipMerge = 114;
inline constexpr int32_t TipStartFrom = 115;
inline constexpr int32_t ShowTipsAgain = 116;
inline constexpr int32_t Hours = 118;  // the units of the time played
inline constexpr int32_t Minutes = 119;

// The notice that the most recent progress could not be read at the start.
inline constexpr int32_t RecentProgressLost = 60;

// Every ID above; a new word goes into this list too.
inline constexpr int32_t All[] = {LoadingTip,
                                  Play,
                                  BestScore,
                                  HighestBlock,
                                  DailySignUp,
                                  DailyQuests,
                                  Settings,
                                  Score,
                                  Best,
                                  NewGame,
                                  Back,
                                  HammerHint,
                                  ChangeHint,
                                  StartFrom,
                                  StartFromPrice,
                                  GameOver,
                                  UseItemOffer,
                                  NewGameQuestion,
                                  Yes,
                                  No,
                                  RestartQuestion,
                                  ClaimRate,
                                  GreatJob,
                                  GreatJobHint,
                                  Excellent,
                                  ExcellentHint,
                                  Claim,
                                  NoThanks,
                                  FreeDiamonds,
                                  WatchAd,
                                  DiamondsReceived,
                                  Ok,
                                  Sound,
                                  Vibration,
                                  Language,
                                  Close,
                                  Day1,
                                  Day2,
                                  Day3,
                                  Day4,
                                  Day5,
                                  ClaimX2,
                                  NextRewardIn,
                                  QuestWatchAds,
                                  QuestUseItems,
                                  QuestMerge,
                                  NoNetwork,
                                  Quit,
                                  NoAdvert,
                                  SaveFailed,
                                  Theme,
                                  ThemeDay,
                                  ThemeNight,
                                  BlockColours,
                                  ColoursStandard,
                                  ColoursSafe,
                                  Motion,
                                  MotionFull,
                                  MotionReduced,
                                  BestRoad,
                                  BestRoadOff,
                                  BestRoadOn,
                                  NewBest,
                                  Records,
                                  GamesPlayed,
                                  RecentMean,
                                  Sends,
                                  Merges,
                                  LongestCombo,
                                  TimePlayed,
                                  LastScoresChart,
                                  HighestBlockChart,
                                  ResetRecords,
                                  ResetRecordsQuestion,
                                  NoGamesYet,
                                  TipSend,
                                  TipMerge,
                                  TipStartFrom,
                                  ShowTipsAgain,
                                  Hours,
                                  Minutes,

                                  RecentProgressLost};

}  // namespace WordIds
