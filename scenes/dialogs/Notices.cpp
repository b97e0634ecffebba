/*
 * Builds the notices that can come up over a screen, each as a pair: a filler object that carries
 * the component, and below it the visible part, which the component holds as `root`. Only the
 * visible part starts hidden, so the component on the filler stays active and can bring it up.
 * BuildNotice makes the dialogs with an icon and one button, while BuildStoreNotice makes a plain
 * strip with no button at all.
 */
#include "scenes/dialogs/Notices.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/config/WordIds.h"
#include "game/screens/NetworkTipsPanel.h"
#include "game/screens/NoADSTipsPanel.h"
#include "game/screens/StoreLostPanel.h"
#include "game/screens/StoreTipsPanel.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kNoticeSize{600, 480};
constexpr engine::Vec2 kStoreNoticeSize{660, 72};
constexpr engine::Color kStoreNoticeBack{0.24f, 0.18f, 0.34f, 0.92f};

// A notice: a dialog with an icon over its message, whose one button, at the bottom, calls
// `onButton` (and is pressed by Escape when it only closes the notice). The message is a
// sentence, so the dialog's title line becomes a wrapped body.
engine::GameObject* BuildNotice(engine::World& world, engine::GameObject* canvas, const char* name,
                                const char* icon, int32_t textWordId, int32_t buttonWordId,
                                const engine::Component* owner, std::function<void()> onButton,
                                bool closes) {
  const ui::Dialog dialog = ui::BuildDialog(world, canvas, name, kNoticeSize, textWordId);
  engine::GameObject* badge =
      ui::Picture(world, dialog.panel, "Badge", sprites::kButtonRound, {0, 150, 0}, {110, 110})
          ->gameObject();
  ui::Picture(world, badge, "Icon", icon, {0, 0, 0}, {64, 64});
  // Relies on BuildDialog naming its title label "Title"; a rename there must be followed here.
  // The new box is 520 by 170 around y 10, so its top edge at 95 just meets the badge's lower edge
  // (150 - 55).
  engine::GameObject* message = dialog.panel->FindChild("Title");
  message->localPosition = {0, 10, 0};
  message->sizeDelta = {kNoticeSize.x - 80, 170};
  message->GetComponent<engine::Text>()->fontSize = 38;
  // The button's centre is measured from the panel's foot: -480 / 2 + 80 = -160, which leaves 30
  // units below its lower edge.
  ui::WordButton(world, dialog.panel, "OnClickCloseBtn", sprites::kButtonGreen, buttonWordId,
                 {0, -kNoticeSize.y / 2 + 80, 0}, {300, 100}, owner, std::move(onButton))
      ->cancel = closes;
  return dialog.root;
}

}  // namespace

void BuildNotices(engine::World& world, engine::GameObject* canvas) {
  // The component has to exist before the notice, because the button's owner and callback both
  // refer to it.
  auto* noAds = ui::Filler(world, canvas, "NoADSTipsPanel")->AddComponent<NoADSTipsPanel>();
  noAds->root = BuildNotice(
      world, noAds->gameObject(), "NoADSTipsRoot", sprites::kIconVideo, WordIds::NoAdvert,
      WordIds::Ok, noAds, [noAds] { noAds->OnClickCloseBtn(); }, true);
  auto* lost = ui::Filler(world, canvas, "StoreLostPanel")->AddComponent<StoreLostPanel>();
  lost->root = BuildNotice(
      world, lost->gameObject(), "StoreLostRoot", sprites::kIconRestart,
      WordIds::RecentProgressLost, WordIds::Ok, lost, [lost] { lost->OnClickCloseBtn(); }, true);
  // The network notice only where the adverts need the network: a host whose adverts need
  // none plays offline for good.
  const engine::AndroidBridge* bridge = world.services().bridge;
  // With no bridge at all the network notice is still built; only a bridge that reports no need
  // leaves it out. A notice added below this return would be skipped with it.
  if (bridge && !bridge->NeedsNetwork()) return;
  auto* network = ui::Filler(world, canvas, "NetworkTipsPanel")->AddComponent<NetworkTipsPanel>();
  // The last argument is false because this button quits instead of closing the notice, so Escape
  // must not press it.
  network->root = BuildNotice(
      world, network->gameObject(), "NetworkTipsRoot", sprites::kIconGear, WordIds::NoNetwork,
      WordIds::Quit, network, [network] { network->OnClickCloseBtn(); }, false);
}

void BuildStoreNotice(engine::World& world, engine::GameObject* parent, float anchorY, float y) {
  auto* panel = ui::Filler(world, parent, "StoreTipsPanel")->AddComponent<StoreTipsPanel>();
  engine::Image* back = ui::Picture(world, panel->gameObject(), "StoreTipsRoot", sprites::kPanel,
                                    {0, y, 0}, kStoreNoticeSize);
  back->color = kStoreNoticeBack;
  engine::GameObject* root = back->gameObject();
  // Equal anchors pin the strip to one point of the parent, midway across, so its size stays fixed
  // whatever the parent's size.
  root->anchorMin = {0.5f, anchorY};
  root->anchorMax = {0.5f, anchorY};
  ui::WordLabel(world, root, "Message", WordIds::SaveFailed, {0, 0, 0},
                {kStoreNoticeSize.x - 40, kStoreNoticeSize.y - 8}, 24, ui::kWhite);
  root->SetActive(false);
  panel->root = root;
}

}  // namespace scenes
