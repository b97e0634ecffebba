/*
 * Puts two kinds of advert card into the world as ordinary widgets: one over the whole game with a
 * countdown and a close button, and one inside an object that the screen provides. Both follow the
 * same pattern: Sync compares the card held from before with the state asked for, destroys a card
 * that no longer fits, and builds a new one where it is needed. Words are chosen in the stored
 * language while a card is built, and the small helpers above the classes create the objects,
 * labels and pills for both.
 */
#include "app/android/AdvertCard.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/platform/AndroidLayerNames.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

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
constexpr Words kNative{"Native advert", "原生广告", "ネイティブ広告"};
constexpr Words kNativeLine{"A game you may like", "你可能喜欢的游戏", "おすすめのゲーム"};
constexpr Words kAdBadge{"Ad", "广告", "広告"};
constexpr Words kOpen{"Open", "打开", "開く"};

// The language the game speaks (English before it has chosen one).
LocalLanguage LanguageOf(const engine::World& world) {
  return CommonFunc::StoredLanguage(*world.services().prefs).value_or(LocalLanguage::English);
}

// `words` in the language the game speaks.
std::string Say(const engine::World& world, const Words& words) {
  // The language's number is the index, so every Words array must keep the order of LocalLanguage,
  // and a language added there needs an entry in each array.
  return words[static_cast<size_t>(LanguageOf(world))];
}

std::string TitleOf(const engine::World& world, AdvertKind kind) {
  switch (kind) {
    case AdvertKind::Rewarded:
      return Say(world, kRewarded);
    case AdvertKind::AppOpen:
      return Say(world, kAppOpen);
    // Leaves the switch for the plain title below it.
    case AdvertKind::Interstitial:
      break;
  }
  return Say(world, kAdvert);
}

// Rounds up, so the countdown never reads 0 while time is left: 4.2 s gives "Reward in 5 s" and
// 0.1 s still gives 1. Only at 0 does the text change to the closing words, which promise a reward
// for the rewarded kind alone.
std::string CountdownText(const engine::World& world, const AdvertState& state) {
  const bool rewarded = state.kind == AdvertKind::Rewarded;
  if (state.secondsLeft <= 0) return Say(world, rewarded ? kRewardEarned : kEnded);
  std::string text = Say(world, rewarded ? kRewardIn : kEndsIn);
  // Each countdown text must hold "%d" in every language: without it find returns npos and replace
  // throws std::out_of_range.
  const size_t at = text.find("%d");
  return text.replace(at, 2, std::to_string(static_cast<int>(std::ceil(state.secondsLeft))));
}

// Creates an object under `parent`, with the position counted from that parent and not from the
// screen.
engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const char* name,
                          engine::Vec3 position, engine::Vec2 size) {
  engine::GameObject* obj = world.CreateObject(name, parent);
  obj->localPosition = position;
  obj->sizeDelta = size;
  return obj;
}

// Build gives the card this name and Shown looks it up by it, so the two must share the constant.
constexpr const char* kCardName = "AdvertCard";
constexpr float kBackdropAlpha = 0.85f;
constexpr engine::Color kInk{0.24f, 0.2f, 0.36f, 1};  // on the light panel
constexpr engine::Color kOnButton{1, 1, 1, 1};

// The box is 1.6 times as high as the font size, so a 36 label gets a height of 57.6. The text is
// returned so that the caller can make it bold, align it, or reach its object to add an outline.
engine::Text* Label(engine::World& world, engine::GameObject* parent, const char* name,
                    engine::Vec3 position, float fontSize, const std::string& text,
                    engine::Color colour = kInk, float width = 520) {
  auto* label =
      Child(world, parent, name, position, {width, fontSize * 1.6f})->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  return label;
}

// A label in white on a coloured pill.
void Pill(engine::World& world, engine::GameObject* parent, const char* name, const char* sprite,
          engine::Vec3 position, engine::Vec2 size, const std::string& text) {
  engine::GameObject* pill = Child(world, parent, name, position, size);
  pill->AddComponent<engine::Image>()->sprite = sprite;
  // The font size follows the pill's height: a pill 36 high gets text of 18. The label may use the
  // pill's full width.
  Label(world, pill, "Label", {0, 0, 0}, size.y * 0.5f, text, kOnButton, size.x)
      ->gameObject()
      ->AddComponent<engine::Outline>()
      ->effectColor = engine::Rgba(40, 30, 60, 0.55f);  // as the game's buttons
}

}  // namespace

// A card on hand already knows its place, which is its parent, so the search through the world's
// objects is needed only when there is no card.
void NativeAdvertCard::Sync(engine::World& world, bool shown) {
  const LocalLanguage language = Spoken(world);
  engine::GameObject* card = card_.Get();
  // The words are set only while building, so a change of language means a new card. Clearing the
  // pointer lets the steps below find the place and build again within this same call.
  if (card && language != language_) {
    card->DestroyImmediate();
    card = nullptr;
  }
  engine::GameObject* place = card ? card->Parent() : FindPlace(world, shown);
  // Without a place nothing is built, even when the advert should show; a later call tries again.
  if (!place) return;
  if (!card) card = Build(world, place, language);
  // The active state is touched only when it differs, as this runs every frame.
  if (card->ActiveSelf() != shown) card->SetActive(shown);
}

// The game's language, looked up again only after its store has changed (or been replaced): the
// card syncs every frame, and the language changes seldom.
LocalLanguage NativeAdvertCard::Spoken(const engine::World& world) {
  const engine::PrefsStore* store = world.services().prefs;
  // The store's address is compared as well as its count, because a replacement store could happen
  // to stand at the same count. On the first call readFrom_ is null, which forces the first
  // lookup.
  if (store != readFrom_ || store->ChangeCount() != readAt_) {
    spoken_ = LanguageOf(world);
    readFrom_ = store;
    readAt_ = store->ChangeCount();
  }
  return spoken_;
}

// The place of the screen shown, hidden or not. A screen without one is searched once a visit,
// unless the advert shows.
engine::GameObject* NativeAdvertCard::FindPlace(engine::World& world, bool shown) {
  // While the advert is hidden, a scene already searched in vain costs one comparison of names.
  // While it is shown, each call searches again, so a place created late is still found.
  if (!shown && world.SceneName() == searched_) return nullptr;
  for (engine::GameObject* obj : world.AllObjects()) {
    if (obj->Name() == AndroidLayer::kNativeAdPlace) return obj;
  }
  // Only a search in vain is noted here; after a successful one the card's parent keeps the place.
  searched_ = world.SceneName();
  return nullptr;
}

// Lays the card out from its centre, with the sizes of its parts taken from the place's height, so
// it scales with whatever room the screen leaves.
engine::GameObject* NativeAdvertCard::Build(engine::World& world, engine::GameObject* place,
                                            LocalLanguage language) {
  // The advert's icon, its title and line beside it, its button on the right, its badge on top.
  const engine::Vec2 size = place->sizeDelta;
  const float h = size.y;
  engine::GameObject* card = Child(world, place, "NativeAdCard", {0, 0, 0}, size);
  card->SetActive(false);  // until the advert shows
  card->AddComponent<engine::Image>()->sprite = sprites::kPanel;
  Child(world, card, "NativeAdIcon", {-size.x / 2 + h * 0.55f, 0, 0}, {h * 0.6f, h * 0.6f})
      ->AddComponent<engine::Image>()
      ->sprite = sprites::kIconStar;
  // The text takes what is left between the icon and the button. In a place of 500 by 100 the icon
  // spans -225 to -165 and the button 145 to 235, so the text runs from -150 to 137: a box 287
  // wide centred on -6.5. In general its width is the place's width less 2.13 heights, so a place
  // must be wider than that for the text to have room.
  const float openWidth = h * 0.9f, openX = size.x / 2 - h * 0.6f;
  const float textLeft = -size.x / 2 + h, textRight = openX - openWidth / 2 - h * 0.08f;
  const float textX = (textLeft + textRight) / 2, textWidth = textRight - textLeft;
  // Here `fontSize` is a share of the card's height: 0.16 gives 16 on a card 100 high.
  const auto line = [&](const char* name, float y, const Words& words, float fontSize) {
    engine::Text* text =
        Label(world, card, name, {textX, y, 0}, h * fontSize, Say(world, words), kInk, textWidth);
    // Both lines share one box position and width, so aligning them left makes them start at the
    // same edge, textLeft.
    text->alignment = engine::TextAlign::Left;
    return text;
  };
  line("NativeAdTitle", h * 0.12f, kNative, 0.16f)->bold = true;
  line("NativeAdLine", -h * 0.15f, kNativeLine, 0.13f);
  Pill(world, card, "NativeAdOpen", sprites::kButtonGreen, {openX, 0, 0}, {openWidth, h * 0.36f},
       Say(world, kOpen));
  // Stays just inside the top left corner: on a card 100 high the badge reaches from 26 to 46
  // above the centre, and the card's edge is at 50.
  Pill(world, card, "NativeAdBadge", sprites::kButtonOrange,
       {-size.x / 2 + h * 0.32f, h / 2 - h * 0.14f, 0}, {h * 0.42f, h * 0.2f},
       Say(world, kAdBadge));
  // Sync compares language_ with the game's language on later calls, so it must be recorded
  // together with the card whose words it describes.
  card_ = card;
  language_ = language;
  return card;
}

// Asks the world by name and not an AdvertCard, so code that has only the world can tell whether
// the game is covered.
bool AdvertCard::Shown(const engine::World& world) {
  return world.Find(kCardName) != nullptr;
}

// Called again and again with the current state. A call with no advert showing removes the card,
// and one with an advert makes sure that a card exists and is on top.
void AdvertCard::Sync(engine::World& world, const AdvertState& state,
                      const std::function<void()>& onClose) {
  engine::GameObject* card = card_.Get();
  // The last root is the topmost object. When another root has come after the card, the card is
  // destroyed and built anew below, which puts it last again.
  const bool onTop = card && world.Roots().back() == card;
  if (card && (!state.showing || !onTop)) {
    card->DestroyImmediate();
    card = nullptr;
  }
  if (!state.showing) return;
  if (!card) Build(world, state, onClose);
  // Rewritten on each call, so the seconds run down on a card that stays up.
  if (engine::Text* countdown = countdown_.Get()) {
    countdown->text = CountdownText(world, state);
  }
}

// Positions are counted from the panel's centre. The panel is 640 high and so reaches from 320 to
// -320; the close button, centred on -230 and 90 high, ends at -275 and leaves 45 beneath it.
void AdvertCard::Build(engine::World& world, const AdvertState& state,
                       const std::function<void()>& onClose) {
  engine::GameObject* card = world.CreateObject(kCardName);
  card->AddComponent<engine::CanvasScaler>();
  // Over the game it is the one dim layer: the dialogs' dims beneath give way to it.
  auto* backdrop = card->AddComponent<engine::Image>();
  backdrop->color = engine::Rgba(10, 10, 20, kBackdropAlpha);
  auto* dim = card->AddComponent<scenes::ui::DimLayer>();
  dim->dim = backdrop;
  // The same constant as in the backdrop's colour, so that the image and the layer that governs it
  // agree on the darkness.
  dim->alpha = kBackdropAlpha;
  engine::GameObject* panel = Child(world, card, "AdvertPanel", {0, 0, 0}, {600, 640});
  panel->AddComponent<engine::Image>()->sprite = sprites::kPanel;
  Label(world, panel, "AdvertTitle", {0, 220, 0}, 48, TitleOf(world, state.kind))->bold = true;
  Child(world, panel, "AdvertPicture", {0, 40, 0}, {200, 200})
      ->AddComponent<engine::Image>()
      ->sprite = sprites::kIconVideo;
  countdown_ =
      Label(world, panel, "AdvertCountdown", {0, -120, 0}, 36, CountdownText(world, state));
  engine::GameObject* close = Child(world, panel, "AdvertClose", {0, -230, 0}, {260, 90});
  close->AddComponent<engine::Image>()->sprite = sprites::kButtonRed;
  // The button gets the callback of the Sync call that built the card; those passed while the card
  // stays up are not used. Whatever the callback refers to must therefore live as long as the
  // card.
  close->AddComponent<engine::Button>()->onClick.Subscribe(nullptr, onClose);
  Label(world, close, "AdvertCloseLabel", {0, 0, 0}, 36, Say(world, kClose), kOnButton)
      ->gameObject()
      ->AddComponent<engine::Outline>()
      ->effectColor = engine::Rgba(40, 30, 60, 0.55f);  // as the game's buttons: read on red
  world.KeepAcrossScenes(card);
  card_ = card;
}

}  // namespace upmerge::app
