#include "scenes/dialogs/Notices.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/config/WordIds.h"
#include "game/screens/NetworkTipsPanel.h"
#include "game/screens/NoADSTipsPanel.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kNoticeSize{600, 420};

// A notice: a dialog whose one button, at the bottom, calls `onButton`.
engine::GameObject* BuildNotice(engine::World& world, engine::GameObject* canvas, const char* name,
                                int32_t textWordId, int32_t buttonWordId,
                                const engine::Component* owner, std::function<void()> onButton) {
  const ui::Dialog dialog = ui::BuildDialog(world, canvas, name, kNoticeSize, textWordId);
  ui::Picture(world, dialog.panel, "Icon", sprites::kIconVideo, {0, 20, 0}, {120, 120});
  ui::WordButton(world, dialog.panel, "OnClickCloseBtn", sprites::kButtonGreen, buttonWordId,
                 {0, -kNoticeSize.y / 2 + 80, 0}, {300, 100}, owner, std::move(onButton));
  return dialog.root;
}

}  // namespace

void BuildNotices(engine::World& world, engine::GameObject* canvas) {
  auto* noAds = ui::Filler(world, canvas, "NoADSTipsPanel")->AddComponent<NoADSTipsPanel>();
  noAds->root = BuildNotice(world, noAds->gameObject(), "NoADSTipsRoot", WordIds::NoAdvert,
                            WordIds::Ok, noAds, [noAds] { noAds->OnClickCloseBtn(); });
  auto* network = world.CreateObject("NetworkTipsPanel", canvas)->AddComponent<NetworkTipsPanel>();
  network->root = BuildNotice(world, network->gameObject(), "NetworkTipsRoot", WordIds::NoNetwork,
                              WordIds::Quit, network, [network] { network->OnClickCloseBtn(); });
}

}  // namespace scenes
