/*
 * Runs a small state machine over step_: Start picks the first step from the stored tips, then
 * OnTap and OnMerge move it on. The full path is Send, AwaitMerge, Merge, None, and a tip no
 * longer pending is left out. Show is the one place that changes step_, so the tip objects stay in
 * line with it.
 */
#include "game/screens/CoachMark.h"

#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/World.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widgets.h"
#include "game/board/GameManager.h"
#include "game/config/CommonFuncWords.h"
#include "game/config/WordIds.h"
#include "game/profile/CoachTips.h"

namespace {

// Climbs from obj through its parents, so root counts as inside itself. A null root matches
// nothing.
bool Inside(const engine::GameObject* obj, const engine::GameObject* root) {
  for (; obj; obj = obj->Parent()) {
    if (obj == root) return true;
  }
  return false;
}

}  // namespace

// The board controller of the screen wakes before any of its components is enabled.
void CoachMark::OnEnable() {
  engine::ui::TapNotices(world()).Subscribe(this, [this](engine::GameObject* hit) { OnTap(hit); });
  engine::Need(GameManager::Ins).OnMergeEvent.Subscribe(this, [this] { OnMerge(); });
}

void CoachMark::OnDisable() {
  engine::ui::TapNotices(world()).Unsubscribe(this);
  if (GameManager* board =
          engine::Seek(GameManager::Ins, world(), "CoachMark.OnDisable: no GameManager")) {
    board->OnMergeEvent.Unsubscribe(this);
  }
}

void CoachMark::Start() {
  const CoachTips tips = CoachTips::Load(*world().services().prefs);
  if (tips.Pending(CoachTips::kSend)) {
    Show(Step::Send);
  } else {
    Show(tips.Pending(CoachTips::kMerge) ? Step::AwaitMerge : Step::None);
  }
}

// AwaitMerge shows nothing, like None, but still listens for a merge.
void CoachMark::Show(Step step) {
  step_ = step;
  const bool shown = step == Step::Send || step == Step::Merge;
  if (tip) tip->SetActive(shown);
  if (pointer) pointer->SetActive(step == Step::Send);
  if (tipText && shown) {
    tipText->text =
        CommonFunc::UIWordAsStored(step == Step::Send ? WordIds::TipSend : WordIds::TipMerge);
  }
}

// A tap on a dialog leaves the tip for later; one on the screen (or on nothing) ends it.
void CoachMark::OnTap(engine::GameObject* hit) {
  if (step_ != Step::Send && step_ != Step::Merge) return;
  if (hit && !Inside(hit, area)) return;
  engine::PrefsStore& store = *world().services().prefs;
  if (step_ == Step::Send) {
    CoachTips::See(store, CoachTips::kSend);
    // The tips are loaded again after See, so the next step follows what the store holds now.
    Show(CoachTips::Load(store).Pending(CoachTips::kMerge) ? Step::AwaitMerge : Step::None);
  } else {
    CoachTips::See(store, CoachTips::kMerge);
    Show(Step::None);
  }
}

void CoachMark::OnMerge() {
  // A merge made while the sending tip still shows is ignored; the merge tip waits for one made
  // after that tip ends.
  if (step_ == Step::AwaitMerge) Show(Step::Merge);
}
