#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace upmerge::app {

enum class AdvertKind { Interstitial, Rewarded, AppOpen };

// Which adverts show a card that waits for the player to close it; the others complete as soon
// as they are shown. The window and the page show only the rewarded advert's card, which the
// player asked for; the others are requested and reported without getting in the way.
enum class AdvertCards { None, Rewarded, Every };

// What the frontend draws over the game while an advert is on screen.
struct AdvertState {
  bool showing = false;
  AdvertKind kind = AdvertKind::Interstitial;
  float secondsLeft = 0;  // of the countdown; a rewarded advert closed at 0 pays
};

// A call from the Android layer into the game, by method name.
struct JavaCall {
  std::string method;
  std::string arg;

  bool operator==(const JavaCall&) const = default;
};

// The adverts the desktop shows where a phone would show real ones. Each operation returns the
// calls the Android layer then makes into the game, in order.
//
// An advert with a card waits in line and shows one at a time with a countdown until the player
// closes it; a rewarded advert closed after its countdown earns the reward, closed early it does
// not. An advert without a card completes as soon as it is shown, a rewarded one with the
// outcome set by SetRewardEarned (earned unless told otherwise).
class SimulatedAdverts {
 public:
  explicit SimulatedAdverts(AdvertCards cards) : cards_(cards) {}

  std::vector<JavaCall> Show(AdvertKind kind);
  // Takes every advert of that kind off the line, closing it if it is on screen.
  std::vector<JavaCall> Cancel(AdvertKind kind);
  // The player closes the advert on screen.
  std::vector<JavaCall> Close();
  void Frame(float dt);

  void SetRewardEarned(bool earned) { rewardEarned_ = earned; }
  AdvertState State() const;

 private:
  struct Advert {
    AdvertKind kind;
    float secondsLeft;
  };
  std::vector<JavaCall> Opening(AdvertKind kind) const;
  std::vector<JavaCall> Ending(AdvertKind kind, bool earned);
  std::vector<JavaCall> CloseFront(bool earned);
  bool HasCard(AdvertKind kind) const;

  AdvertCards cards_;
  bool rewardEarned_ = true;
  int32_t rewardsPaid_ = 0;
  std::deque<Advert> line_;  // the front one is on screen
};

}  // namespace upmerge::app
