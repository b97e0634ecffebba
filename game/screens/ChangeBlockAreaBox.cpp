#include "game/screens/ChangeBlockAreaBox.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/config/CommonFuncLanguage.h"
#include "game/config/CommonFuncWords.h"
#include "game/config/WordIds.h"
#include "game/platform/AllSdkManager.h"
#include "game/platform/BaseAudioMgr.h"
#include "game/profile/BlockTiers.h"
#include "game/profile/TierReward.h"
#include "game/profile/UserManager.h"
#include "game/screens/ShowHide.h"

namespace {

constexpr int kShowSound = 7;

// Piece `i` of a panel shows `value`; a list shorter than the panel's three pieces is tolerated.
void ShowPiece(const std::vector<engine::GameObject*>& pieces, size_t i, float value) {
  BlockItem* block = i < pieces.size() ? BlockItem::Of(pieces[i]) : nullptr;
  if (block) block->ChangeNumber(value);
}

}  // namespace

void ChangeBlockAreaBox::OnEnable() {
  ShowPanel(true);
  ShowBlocks();
  Swing();
  PlaySound(kShowSound);
  RefreshRate();  // what the next frame's update shows, shown from the dialog's first frame
}

void ChangeBlockAreaBox::OnDisable() {
  ShowPanel(false);
}

void ChangeBlockAreaBox::ShowPanel(bool first) {
  SetShown(greatJob, first);
  SetShown(Excellent, !first);
}

// The range the board deals now, from the tier table: the first panel shows its largest value
// between its halves and its double, the second its smallest between the value that goes (if
// any) and its double.
void ChangeBlockAreaBox::ShowBlocks() {
  const int32_t p = engine::Need(UserManager::Ins).baseNumberPowCnt;
  const float largest = tiers::DealtValue(p, tiers::kDealtPowSpan - 1);
  const float smallest = tiers::DealtValue(p, 0);
  ShowPiece(greatJobBlockList, 0, largest);
  ShowPiece(greatJobBlockList, 1, largest / 2);
  ShowPiece(greatJobBlockList, 2, largest * 2);
  ShowPiece(excellentBlockList, 0, smallest);
  const bool hasSmaller = smallest > 2;
  if (excellentBlockList.size() > 1) SetShown(excellentBlockList[1], hasSmaller);
  if (hasSmaller) ShowPiece(excellentBlockList, 1, smallest / 2);
  ShowPiece(excellentBlockList, 2, smallest * 2);
}

// One swing at a time: a swing left running by an earlier showing is stopped first.
void ChangeBlockAreaBox::Swing() {
  if (!arrow) return;
  world().tweens().Kill(arrow);
  world()
      .tweens()
      .MoveX(arrow, moveOffset * static_cast<float>(dir), moveOnceTime)
      .SetEase(engine::Ease::InOutCubic)
      .OnComplete([this] {
        dir = -dir;
        Swing();
      });
}

void ChangeBlockAreaBox::Update(float /*dt*/) {
  RefreshRate();
}

void ChangeBlockAreaBox::RefreshRate() {
  if (!arrow) return;
  if (const int32_t rate = tier_reward::RateAt(std::fabs(arrow->localPosition.x))) rateTime = rate;
  if (claimRateText) {
    claimRateText->text =
        CommonFunc::UIWordAsStored(WordIds::ClaimRate) + "x" + std::to_string(rateTime);
  }
}

// The pointer stays where it stopped, so the multiplier paid is the one shown.
void ChangeBlockAreaBox::OnClaimBtn() {
  if (arrow) world().tweens().Kill(arrow);
  const int32_t diamonds = tier_reward::DiamondsFor(rateTime);
  engine::Ref<ChangeBlockAreaBox> self(this);
  AllSdkManager& sdk = engine::Need(AllSdkManager::Ins);
  sdk.ShowRewardAD(
      [self, diamonds] {
        engine::Need(UserManager::Ins).ChangeDiamond(diamonds);
        if (self) self->ShowPanel(false);
      },
      nullptr);
}

void ChangeBlockAreaBox::OnGreatJobExitBtn() {
  ShowPanel(false);
}

void ChangeBlockAreaBox::OnExcellentExitBtn() {
  gameObject()->SetActive(false);
}
