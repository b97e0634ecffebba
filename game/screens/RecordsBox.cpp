/*
 * Fills the records dialog from the profile's GameRecords. Refresh runs each time the dialog is
 * enabled and again after a reset; it writes the figures, chooses between the charts and the
 * no-games hint, and draws both charts. Both charts size their bars through SetBar, which takes a
 * fraction of the full height. Nothing is cached, so the records must be changed before Refresh is
 * called.
 */
#include "game/screens/RecordsBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/config/CommonFuncWords.h"
#include "game/config/WordIds.h"
#include "game/profile/CoachTips.h"
#include "game/profile/UserManager.h"

namespace {

constexpr float kCountGap = 16;  // a count's middle above its bar
constexpr float kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;

// "1 h 5 min", or "5 min" under an hour, in the interface's language.
std::string TimeText(float seconds) {
  // Part minutes are dropped: 3599 s gives 59 minutes, and 7200 s gives 2 hours and 0 minutes.
  const auto minutes = static_cast<int64_t>(std::floor(seconds / kSecondsPerMinute));
  const std::string units = " " + CommonFunc::UIWordAsStored(WordIds::Minutes);
  if (minutes < kMinutesPerHour) return std::to_string(minutes) + units;
  return std::to_string(minutes / kMinutesPerHour) + " " +
         CommonFunc::UIWordAsStored(WordIds::Hours) + " " +
         std::to_string(minutes % kMinutesPerHour) + units;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void RecordsBox::Refresh() {
  const GameRecords& r = engine::Need(UserManager::Ins).records;
  // The order is that of valueTextList; a figure inserted in the middle shifts the later ones onto
  // other labels.
  const std::string values[] = {std::to_string(r.gamesPlayed),
                                UserManager::GetSize(r.bestScore),
                                r.highestBlock > 0 ? UserManager::GetSize(r.highestBlock) : "-",
                                UserManager::GetSize(std::round(r.RecentMean())),
                                std::to_string(r.sends),
                                std::to_string(r.merges),
                                std::to_string(r.longestCombo),
                                TimeText(r.secondsPlayed)};
  for (size_t i = 0; i < valueTextList.size() && i < std::size(values); ++i) {
    SetText(valueTextList[i], values[i]);
  }
  const bool played = r.gamesPlayed > 0;
  if (charts) charts->SetActive(played);
  if (noGamesHint) noGamesHint->SetActive(!played);
  // A refresh also closes the confirmation, so OnResetYesBtn needs no step for it and a reopened
  // dialog starts without it.
  if (resetBox) resetBox->SetActive(false);
  ShowScores();
  ShowHighestBlocks();
}

// The bars stand for the kept scores against the best of them, which is drawn marked.
void RecordsBox::ShowScores() {
  const GameRecords& r = engine::Need(UserManager::Ins).records;
  // A negative index means there is no best score; top is then 0 and the division below is
  // avoided.
  const int32_t best = r.BestKeptIndex();
  const float top = best >= 0 ? r.lastScores[static_cast<size_t>(best)] : 0;
  SetText(scoreTopText, UserManager::GetSize(top));
  for (size_t i = 0; i < scoreBarList.size(); ++i) {
    engine::Image* bar = scoreBarList[i];
    const bool shown = i < r.lastScores.size();
    bar->gameObject()->SetActive(shown);
    if (!shown) continue;
    // With kept scores 50, 200 and 100 the fractions are 0.25, 1 and 0.5, so a chartHeight of 150
    // gives bars 37.5, 150 and 75 high.
    SetBar(bar, top > 0 ? r.lastScores[i] / top : 0);
    // Compared by index and not by score, so when two scores tie only one bar is marked.
    bar->sprite = static_cast<int32_t>(i) == best ? bestBarSprite : barSprite;
  }
}

void RecordsBox::ShowHighestBlocks() {
  // Passes the number of bars the screen has; any bars beyond the entries returned are hidden
  // below.
  const std::vector<GameRecords::TierGames> tiers =
      engine::Need(UserManager::Ins).records.HighestBlockBars(blockBarList.size());
  int32_t most = 0;
  for (const auto& t : tiers) most = std::max(most, t.games);
  for (size_t i = 0; i < blockBarList.size(); ++i) {
    const bool shown = i < tiers.size();
    blockBarList[i]->gameObject()->SetActive(shown);
    // The count and value lists are read at the bar's index, so both must be at least as long as
    // blockBarList.
    blockCountTextList[i]->gameObject()->SetActive(shown);
    blockValueTextList[i]->gameObject()->SetActive(shown);
    if (!shown) continue;
    const float top =
        SetBar(blockBarList[i], most > 0 ? static_cast<float>(tiers[i].games) / most : 0);
    blockCountTextList[i]->gameObject()->localPosition.y = top + kCountGap;
    SetText(blockCountTextList[i], std::to_string(tiers[i].games));
    SetText(blockValueTextList[i], UserManager::GetSize(tiers[i].value));
  }
}

// A bar stands on the chart's foot, its height the fraction of the full height (a sliver at
// least, so that a score of 0 still shows its place); returns the height of its top.
float RecordsBox::SetBar(engine::Image* bar, float fraction) const {
  engine::GameObject* obj = bar->gameObject();
  // The fraction is limited to 0 to 1, so no bar outgrows the chart.
  const float h = std::max(chartHeight * std::clamp(fraction, 0.0f, 1.0f), 4.0f);
  obj->sizeDelta.y = h;
  // The position is the bar's middle, hence half the height: with the foot at 0 and a height of
  // 150 the middle is at 75 and the returned top at 150.
  obj->localPosition.y = chartBottom + h / 2;
  return chartBottom + h;
}

void RecordsBox::OnResetBtn() {
  if (resetBox) resetBox->SetActive(true);
}

void RecordsBox::OnResetYesBtn() {
  // The reset comes first, because Refresh reads the records anew.
  engine::Need(UserManager::Ins).ResetRecords();
  Refresh();
}

void RecordsBox::OnResetNoBtn() {
  if (resetBox) resetBox->SetActive(false);
}

void RecordsBox::OnShowTipsBtn() {
  CoachTips::ShowAgain(*world().services().prefs);
  gameObject()->SetActive(false);
}

void RecordsBox::OnExitBtn() {
  gameObject()->SetActive(false);
}
