/*
 * Keeps the simulated adverts in a line whose front one is on screen, and works out which calls
 * the game should receive. Nothing is sent from here: each operation returns its calls in order,
 * and the caller must deliver them. Opening and Ending give the calls for the start and end of one
 * advert, and the other methods combine them as adverts come and go.
 */
#include "app/android/SimulatedAdverts.h"

#include <algorithm>

namespace upmerge::app {
namespace {

float CountdownOf(AdvertKind kind) {
  switch (kind) {
    case AdvertKind::Rewarded:
      return 5;
    case AdvertKind::Interstitial:
      return 3;
    case AdvertKind::AppOpen:
      return 2;
  }
  return 0;
}

void Append(std::vector<JavaCall>& to, const std::vector<JavaCall>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

std::vector<JavaCall> SimulatedAdverts::Opening(AdvertKind kind) const {
  if (kind == AdvertKind::AppOpen) return {{"OnAppOpenShow", ""}};
  return {};
}

// A reward is reported by a non-empty argument, numbered so that each differs: "reward-1", then
// "reward-2". A rewarded advert that was not earned makes the same call with an empty argument.
std::vector<JavaCall> SimulatedAdverts::Ending(AdvertKind kind, bool earned) {
  if (kind == AdvertKind::AppOpen) return {{"OnAppOpenHide", ""}};
  if (kind != AdvertKind::Rewarded) return {};
  if (!earned) return {{"OnRewardCallbackFromJava", ""}};
  return {{"OnRewardCallbackFromJava", "reward-" + std::to_string(++rewardsPaid_)}};
}

bool SimulatedAdverts::HasCard(AdvertKind kind) const {
  return cards_ == AdvertCards::Every ||
         (cards_ == AdvertCards::Rewarded && kind == AdvertKind::Rewarded);
}

std::vector<JavaCall> SimulatedAdverts::Show(AdvertKind kind) {
  if (!HasCard(kind)) {
    std::vector<JavaCall> calls = Opening(kind);
    Append(calls, Ending(kind, rewardEarned_));
    return calls;
  }
  line_.push_back({kind, CountdownOf(kind)});
  // Only an advert that finds the line empty opens now; for one that waits, CloseFront returns the
  // opening calls when its turn comes.
  return line_.size() == 1 ? Opening(kind) : std::vector<JavaCall>{};
}

std::vector<JavaCall> SimulatedAdverts::CloseFront(bool earned) {
  std::vector<JavaCall> calls = Ending(line_.front().kind, earned);
  line_.pop_front();
  if (!line_.empty()) Append(calls, Opening(line_.front().kind));
  return calls;
}

std::vector<JavaCall> SimulatedAdverts::Cancel(AdvertKind kind) {
  if (line_.empty()) return {};
  const bool onScreen = line_.front().kind == kind;
  // The waiting ones go first, so that closing the front cannot open an advert that is being
  // cancelled. With Rewarded, AppOpen, Rewarded in line, cancelling Rewarded leaves AppOpen to
  // open, after the callback that reports no reward.
  auto waiting = std::remove_if(line_.begin() + 1, line_.end(),
                                [kind](const Advert& a) { return a.kind == kind; });
  line_.erase(waiting, line_.end());
  return onScreen ? CloseFront(false) : std::vector<JavaCall>{};
}

std::vector<JavaCall> SimulatedAdverts::Close() {
  if (line_.empty()) return {};
  return CloseFront(line_.front().secondsLeft <= 0);
}

void SimulatedAdverts::Frame(float dt) {
  // Only the advert on screen counts down; those behind it keep their full time. The floor of 0
  // keeps a long frame from going below zero.
  if (!line_.empty()) line_.front().secondsLeft = std::max(0.0f, line_.front().secondsLeft - dt);
}

AdvertState SimulatedAdverts::State() const {
  if (line_.empty()) return {};
  return {true, line_.front().kind, line_.front().secondsLeft};
}

}  // namespace upmerge::app
