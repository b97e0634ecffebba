/*
 * Keeps the advert's widgets in step with its state, one Sync at a time: a card is built when an
 * advert shows and none is up, destroyed when no advert shows, and otherwise just its countdown
 * text is rewritten. The card and the countdown label are held as Refs between calls and fetched
 * again through Get at each Sync. Shown asks the world alone, by the card's name, so it needs no
 * AdvertCard object.
 */
#include "app/android/AdvertCard.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/config/CommonFuncLanguage.h"
#include "scenes/SpriteNames.h"

namespace upmerge::app {
namespace {

// The card's words in the game's languages (English, Chinese, Japanese, as the game numbers
// them); in the countdowns "%d" stands for the seconds left.
using Words = std::array<const char*, 3>;
constexpr Words kRewarded{"Rewarded advert", "激励广告", "リワード広告"};
constexpr Words kAppOpen{"App-open advert", "开屏广告", "アプリ起動広告"};
constexpr Words kAdvert{"Advert", "广告", "広告"};
constexpr Words kRewardEarned{"Reward earned", "奖励已获得", "報酬を獲得しました"};
constexpr Words kEnded{"The advert has ended", "广告已结束", "広告は終了しました"};
constexpr Words kRewardIn{"Reward in %d s", "%d 秒后获得奖励", "報酬まで %d 秒"};
constexpr Words kEndsIn{"Ends in %d s", "%d 秒后结束", "終了まで %d 秒"};
constexpr Words kClose{"Close", "关闭", "閉じる"};

// `words` in the language the game speaks (English before it has chosen one).
std::string Say(const engine::World& world, const Words& words) {
  // The preference is read on every call, so a language changed while a card is up reaches the
  // countdown at the next Sync.
  const LocalLanguage language =
      CommonFunc::StoredLanguage(*world.services().prefs).value_or(LocalLanguage::English);
  // The language's number is the index into the words, so the order of each Words entry must
  // follow the numbering of LocalLanguage.
  return words[static_cast<size_t>(language)];
}

// The interstitial has no title of its own and falls to the plain word after the switch.
std::string TitleOf(const engine::World& world, AdvertKind kind) {
  switch (kind) {
    case AdvertKind::Rewarded:
      return Say(world, kRewarded);
    case AdvertKind::AppOpen:
      return Say(world, kAppOpen);
    case AdvertKind::Interstitial:
      break;
  }
  return Say(world, kAdvert);
}

std::string CountdownText(const engine::World& world, const AdvertState& state) {
  const bool rewarded = state.kind == AdvertKind::Rewarded;
  // Zero is the same limit at which SimulatedAdverts::Close pays, so a rewarded card says the
  // reward is earned exactly when closing it would pay.
  if (state.secondsLeft <= 0) return Say(world, rewarded ? kRewardEarned : kEnded);
  std::string text = Say(world, rewarded ? kRewardIn : kEndsIn);
  const size_t at = text.find("%d");
  // Rounded up, so 4.2 seconds read as 5 and 0.1 as 1, and a running countdown does not show 0.
  // Both countdown texts must hold "%d" in every language: without it `at` would be npos and
  // replace would throw.
  return text.replace(at, 2, std::to_string(static_cast<int>(std::ceil(state.secondsLeft))));
}

engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const char* name,
                          engine::Vec3 position, engine::Vec2 size) {
  engine::GameObject* obj = world.CreateObject(name, parent);
  obj->localPosition = position;
  obj->sizeDelta = size;
  return obj;
}

constexpr const char* kCardName = "AdvertCard";
constexpr engine::Color kInk{0.24f, 0.2f, 0.36f, 1};  // on the light panel
constexpr engine::Color kOnButton{1, 1, 1, 1};

engine::Text* Label(engine::World& world, engine::GameObject* parent, const char* name,
                    engine::Vec3 position, float fontSize, const std::string& text,
                    engine::Color colour = kInk) {
  // The text box is 1.6 times the font size high, for example 57.6 for size 36.
  auto* label =
      Child(world, parent, name, position, {520, fontSize * 1.6f})->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  return label;
}

}  // namespace

bool AdvertCard::Shown(const engine::World& world) {
  return world.Find(kCardName) != nullptr;
}

void AdvertCard::Sync(engine::World& world, const AdvertState& state,
                      const std::function<void()>& onClose) {
  engine::GameObject* card = card_.Get();
  // Being the last root is what counts as topmost. A card that has lost that place is destroyed
  // and built again below, not moved.
  const bool onTop = card && world.Roots().back() == card;
  if (card && (!state.showing || !onTop)) {
    card->DestroyImmediate();
    // Cleared so that the build below runs in this same call, and an advert still showing has its
    // card back at once.
    card = nullptr;
  }
  if (!state.showing) return;
  // `onClose` is used here alone: while a card stays up, the callback passed to later Syncs is
  // ignored.
  if (!card) Build(world, state, onClose);
  if (engine::Text* countdown = countdown_.Get()) {
    countdown->text = CountdownText(world, state);
  }
}

void AdvertCard::Build(engine::World& world, const AdvertState& state,
                       const std::function<void()>& onClose) {
  // Made without a parent, so that the card is itself a root and Sync can compare it with the last
  // one.
  engine::GameObject* card = world.CreateObject(kCardName);
  card->AddComponent<engine::CanvasScaler>();
  card->AddComponent<engine::Image>()->color = engine::Rgba(10, 10, 20, 0.92f);
  engine::GameObject* panel = Child(world, card, "AdvertPanel", {0, 0, 0}, {600, 640});
  panel->AddComponent<engine::Image>()->sprite = sprites::kPanel;
  Label(world, panel, "AdvertTitle", {0, 220, 0}, 48, TitleOf(world, state.kind))->bold = true;
  Child(world, panel, "AdvertPicture", {0, 40, 0}, {200, 200})
      ->AddComponent<engine::Image>()
      ->sprite = sprites::kIconVideo;
  // Label returns the text component, which is kept so that Sync can change the words without
  // building the card again.
  countdown_ =
      Label(world, panel, "AdvertCountdown", {0, -120, 0}, 36, CountdownText(world, state));
  engine::GameObject* close = Child(world, panel, "AdvertClose", {0, -230, 0}, {260, 90});
  close->AddComponent<engine::Image>()->sprite = sprites::kButtonRed;
  // A click just runs `onClose`. The card itself stays until a later Sync finds no advert showing,
  // so the button is not destroyed from here.
  close->AddComponent<engine::Button>()->onClick.Subscribe(nullptr, onClose);
  Label(world, close, "AdvertCloseLabel", {0, 0, 0}, 36, Say(world, kClose), kOnButton)
      ->gameObject()
      ->AddComponent<engine::Outline>()
      ->effectColor = engine::Rgba(40, 30, 60, 0.55f);  // as the game's buttons: read on red
  world.KeepAcrossScenes(card);
  card_ = card;
}

}  // namespace upmerge::app
