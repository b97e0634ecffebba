/*
 * Builds a dialog of five day cards above a bottom strip that holds either the claim buttons or a
 * countdown. BuildDailyRewardBox attaches a DailyRewardBox to the root, then fills the panel: each
 * card gets its own DailyRewardItem holding the parts whose look depends on the day's state, while
 * the countdown and the buttons are stored in the box. Which of these parts show is not decided
 * here; the builders only place alternatives on top of each other and pass on the references.
 */
#include "scenes/dialogs/DailyRewardDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"
#include "game/screens/DailyRewardBox.h"
#include "game/screens/DailyRewardItem.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"
#include "scenes/dialogs/RewardParts.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{700, 880};
constexpr engine::Vec2 kCardSize{196, 236};
constexpr float kBottomY = -300;
constexpr engine::Color kTimeColour{1, 0.55f, 0.16f, 1};
constexpr float kDoubleCaptionSize = 36;
constexpr engine::Color kCheckColour{0.26f, 0.77f, 0.39f, 1};

// The amounts of the five days, as the sign-up cycle pays them.
constexpr const char* kDayAmounts[] = {"100", "200", "350", "450", "550"};

// A card's centre and width; the height is the same for all. Cards stand 16 apart both ways: 212 -
// 196 across and 252 - 236 down. The wide card covers two columns and the gap between them, 196 +
// 16 + 196 = 408, so its centre is 106, halfway between the columns at 0 and 212.
struct CardPlace {
  engine::Vec3 pos;
  float width;
};
// Days 1 to 3 in the first row, days 4 and 5 below, the last one wide.
constexpr CardPlace kCards[] = {{{-212, 210, 0}, kCardSize.x},
                                {{0, 210, 0}, kCardSize.x},
                                {{212, 210, 0}, kCardSize.x},
                                {{-212, -42, 0}, kCardSize.x},
                                {{106, -42, 0}, 408}};

// The highlight of the next day to claim: a golden frame and a glow behind the diamond.
engine::GameObject* BuildLight(engine::World& world, engine::GameObject* card, float width) {
  engine::GameObject* light = ui::Node(world, card, "lightObj", {0, 0, 0}, {width, kCardSize.y});
  // The frame reaches 12 beyond the card on each side, which still fits the gap of 16 between
  // neighbouring cards.
  ui::Picture(world, light, "Frame", sprites::kSelectFrame, {0, 0, 0},
              {width + 24, kCardSize.y + 24});
  reward::Glow(world, light, "Glow", {0, 5, 0}, 200);
  return light;
}

// The unclaimed reward: one diamond, or a heap of them for the last day.
engine::GameObject* BuildDiamonds(engine::World& world, engine::GameObject* card, int count) {
  engine::GameObject* heap = ui::Node(world, card, "diamondImg", {0, 5, 0}, {300, 110});
  for (int i = 0; i < count; ++i) {
    // Integer division makes the offsets symmetric for odd counts only: 3 gives -1, 0 and 1, so x
    // is -78, 0 and 78, and 1 gives a single diamond at 0. An even count would stand off centre.
    const float offset = static_cast<float>(i - count / 2);
    const bool middle = offset == 0;
    ui::Picture(world, heap, "Diamond", sprites::kIconDiamond,
                {offset * 78, middle ? 6.f : -6.f, 0},
                middle ? engine::Vec2{100, 100} : engine::Vec2{80, 80});
  }
  return heap;
}

// `day` counts from 1 to 5, while kCards and kDayAmounts are indexed from 0, hence the `day - 1`
// in each lookup.
void BuildDayItem(engine::World& world, engine::GameObject* panel, int day) {
  const CardPlace& place = kCards[day - 1];
  engine::GameObject* card =
      ui::Picture(world, panel, "DayItem" + std::to_string(day), sprites::kPanelInset, place.pos,
                  {place.width, kCardSize.y})
          ->gameObject();
  auto* item = card->AddComponent<DailyRewardItem>();
  item->dayCnt = day;
  // Built before the card's other contents so that the glow lies behind the diamonds and the
  // texts.
  item->lightObj = BuildLight(world, card, place.width);
  // Relies on the word ids of the five days being consecutive from Day1: day 3 uses Day1 + 2.
  item->dayText = ui::WordLabel(world, card, "dayText", WordIds::Day1 + day - 1, {0, 84, 0},
                                {place.width - 20, 48}, 32, ui::kInk);
  item->diamondImg = BuildDiamonds(world, card, day == 5 ? 3 : 1);
  engine::Image* check =
      ui::Picture(world, card, "check", sprites::kIconCheck, {0, 5, 0}, {96, 96});
  check->color = kCheckColour;
  item->check = check->gameObject();
  item->diamondText = ui::Label(world, card, "diamondText", {0, -82, 0}, {place.width - 20, 52}, 40,
                                engine::TextAlign::Center, ui::kInk);
  item->diamondText->text = kDayAmounts[day - 1];
}

// Shown between claims in the place of the claim buttons.
void BuildCountDown(engine::World& world, engine::GameObject* panel, DailyRewardBox& box) {
  box.countDownHint = ui::Node(world, panel, "countDownHint", {0, kBottomY, 0}, {560, 160});
  ui::WordLabel(world, box.countDownHint, "Caption", WordIds::NextRewardIn, {0, 40, 0}, {560, 50},
                34, ui::kInk);
  box.countDownTimeText = ui::Label(world, box.countDownHint, "countDownTimeText", {0, -30, 0},
                                    {400, 80}, 64, engine::TextAlign::Center, kTimeColour);
}

// The order of claimBtnlist is fixed here: the plain claim at index 0, the advert claim at index
// 1. The buttons span -310 to -70 and -60 to 300, so widening either one soon closes the gap of
// 10.
void BuildClaimButtons(engine::World& world, engine::GameObject* panel, DailyRewardBox& box) {
  box.claimBtnlist.push_back(ui::WordButton(world, panel, "OnClaimBtn", sprites::kButtonBlue,
                                            WordIds::Claim, {-190, kBottomY, 0}, {240, 120}, &box,
                                            [&box] { box.OnClaimBtn(1); })
                                 ->gameObject());
  engine::Text* caption = reward::AdvertButton(world, panel, "On2ClaimBtn", {120, kBottomY, 0},
                                               {360, 120}, &box, [&box] { box.On2ClaimBtn(); });
  caption->fontSize = kDoubleCaptionSize;  // room for the longer captions of other languages
  reward::ShowWord(caption, WordIds::ClaimX2);
  // AdvertButton returns the caption, which is a direct child of the button, so its parent is the
  // object to show or hide.
  box.claimBtnlist.push_back(caption->gameObject()->Parent());
}

}  // namespace

engine::GameObject* BuildDailyRewardBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "dailyRewardBox", kPanelSize, WordIds::DailySignUp);
  auto& box = *dialog.root->AddComponent<DailyRewardBox>();
  for (int day = 1; day <= 5; ++day) BuildDayItem(world, dialog.panel, day);
  BuildCountDown(world, dialog.panel, box);
  BuildClaimButtons(world, dialog.panel, box);
  ui::CloseButton(world, dialog, "OnExitBtn", &box, [&box] { box.OnExitBtn(); });
  return dialog.root;
}

}  // namespace scenes
