/*
 * Assembles the chooser in which the player picks a starting block, one entry for each offer in
 * kStartOffers. The StartFromBox component is added to the dialog root first, because the entries
 * and buttons built after it call it through a captured reference. BuildEntry creates the pictures
 * of one entry and stores them in its StartBlockItem, and BuildPrice adds the price pill. The
 * finished items go into the box's list, so an entry's place there, its tap index and its offer
 * index are the same number.
 */
#include "scenes/dialogs/StartFromDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/config/WordIds.h"
#include "game/profile/StartOffers.h"
#include "game/screens/StartBlockItem.h"
#include "game/screens/StartFromBox.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"
#include "scenes/dialogs/WatchAdDialog.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kPanelSize{660, 720};
constexpr float kEntriesY = 80;
constexpr float kAdvertY = -120;  // the advert reward button, for a player short of diamonds
// Measured up from the panel's lower edge: -360 + 95 = -265, so the 110-high button spans -320 to
// -210 and leaves 40 below it.
constexpr float kPlayY = -kPanelSize.y / 2 + 95;
constexpr engine::Vec2 kEntrySize{140, 236};
// Wider than an entry by 10, which is the gap between neighbours.
constexpr float kEntryPitch = 150;
constexpr float kBlockSide = 112;
constexpr float kBlockY = 50;
constexpr float kPriceY = -90;
constexpr engine::Color kShaderTint{0.16f, 0.12f, 0.24f, 0.55f};

// The price under the block, under its caption: a diamond and the amount.
void BuildPrice(engine::World& world, engine::GameObject* entry, float price) {
  // The caption sits 42 above the pill: it spans -62 to -34 and the pill -112 to -68, so they
  // don't touch and both stay above the entry's lower edge at -118.
  ui::WordLabel(world, entry, "PriceCaption", WordIds::StartFromPrice, {0, kPriceY + 42, 0},
                {kEntrySize.x, 28}, 22, ui::kInk);
  engine::GameObject* pill =
      ui::Picture(world, entry, "Price", sprites::kPanelInset, {0, kPriceY, 0}, {128, 44})
          ->gameObject();
  ui::Picture(world, pill, "Diamond", sprites::kIconDiamond, {-40, 0, 0}, {30, 30});
  // The cast to int keeps decimals out of the text: std::to_string on the float 100 would give
  // "100.000000". It also drops any fraction.
  ui::Label(world, pill, "PriceText", {14, 0, 0}, {80, 40}, 28, engine::TextAlign::Center, ui::kInk)
      ->text = std::to_string(static_cast<int>(price));
}

// One entry: the whole entry takes the tap; the highlight, the block with its value, the
// selection frame, the price and the dim cover lie on it in that order.
engine::GameObject* BuildEntry(engine::World& world, engine::GameObject* panel, int idx,
                               StartFromBox& box) {
  // The offset 1.5 centres four entries: indices 0 to 3 land at -225, -75, 75 and 225. With
  // another number of offers the row would sit off centre, so change both together.
  const float x = kEntryPitch * (static_cast<float>(idx) - 1.5f);
  engine::Button* button =
      ui::Button(world, panel, "OnBlockBtn" + std::to_string(idx), "", {x, 0, 0}, kEntrySize, &box,
                 [&box, idx] { box.OnBlockBtn(idx); });
  engine::GameObject* entry = button->gameObject();
  // Alpha 0 hides the button's own image, leaving the pictures laid over it as the visible entry.
  entry->GetComponent<engine::Image>()->color = {1, 1, 1, 0};
  auto* item = entry->AddComponent<StartBlockItem>();
  // The same price feeds needDiamond and the printed amount, so what the item holds and what the
  // player reads come from one offer.
  const float price = static_cast<float>(kStartOffers[static_cast<size_t>(idx)].price);
  item->needDiamond = price;
  item->lightObj = ui::Picture(world, entry, "lightObj", sprites::kGlow, {0, kBlockY, 0},
                               {kBlockSide * 1.6f, kBlockSide * 1.6f})
                       ->gameObject();
  item->block = ui::Picture(world, entry, "block", sprites::BlockFace(0), {0, kBlockY, 0},
                            {kBlockSide, kBlockSide})
                    ->gameObject();
  // Face k is stored at position k, so an index into blockSprList is also a BlockFace index; keep
  // the order.
  for (int k = 0; k < sprites::kBlockFaceCount; ++k) {
    item->blockSprList.push_back(sprites::BlockFace(k));
  }
  // A child of the block, not of the entry, so the value moves and hides together with the block.
  item->numberText = ui::Label(world, item->block, "numberText", {0, 2, 0},
                               {kBlockSide - 8, kBlockSide * 0.5f}, 38);
  item->box = ui::Picture(world, entry, "box", sprites::kSelectFrame, {0, kBlockY, 0},
                          {kBlockSide + 20, kBlockSide + 20})
                  ->gameObject();
  BuildPrice(world, entry, price);
  // Created last so that it lies over the other pictures; its tint is partly transparent, which
  // dims the entry without covering it completely.
  engine::Image* shader =
      ui::Picture(world, entry, "shader", sprites::kPanelInset, {0, 0, 0}, kEntrySize);
  shader->color = kShaderTint;
  item->shader = shader->gameObject();
  return entry;
}

}  // namespace

engine::GameObject* BuildStartFromBox(engine::World& world, engine::GameObject* canvas) {
  const ui::Dialog dialog =
      ui::BuildDialog(world, canvas, "startFromBox", kPanelSize, WordIds::StartFrom);
  auto& box = *dialog.root->AddComponent<StartFromBox>();
  engine::GameObject* row = ui::Node(world, dialog.panel, "Entries", {0, kEntriesY, 0},
                                     {kPanelSize.x - 40, kEntrySize.y});
  // Entries are appended in index order, which keeps blockItemList[i] matched with the i that its
  // button passes to OnBlockBtn.
  for (int i = 0; i < static_cast<int>(kStartOffers.size()); ++i) {
    box.blockItemList.push_back(BuildEntry(world, row, i, box));
  }
  BuildADItem(world, dialog.panel, {0, kAdvertY, 0});
  ui::WordButton(world, dialog.panel, "OnPlayBtn", sprites::kButtonGreen, WordIds::Play,
                 {0, kPlayY, 0}, {320, 110}, &box, [&box] { box.OnPlayBtn(); });
  ui::CloseButton(world, dialog, "OnExitBtn", &box, [&box] { box.OnExitBtn(); });
  // Under the panel, on the dim layer, so that the chooser keeps its own layout.
  engine::GameObject* tip =
      ui::Node(world, dialog.root, "tipLine", {0, -kPanelSize.y / 2 - 70, 0}, {kPanelSize.x, 90});
  auto* pill = tip->AddComponent<engine::Image>();
  pill->sprite = sprites::kPanelInset;
  // Keeps the tip's background from taking taps meant for what lies behind it.
  pill->raycastTarget = false;
  ui::WordLabel(world, tip, "Text", WordIds::TipStartFrom, {0, 0, 0}, {kPanelSize.x - 40, 80}, 30,
                ui::kInk);
  // The box keeps the pointer because the tip starts inactive and has to be switched on through it
  // later.
  box.tipLine = tip;
  tip->SetActive(false);
  return dialog.root;
}

}  // namespace scenes
