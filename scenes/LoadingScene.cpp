#include "scenes/LoadingScene.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"
#include "game/screens/LoadingScene.h"
#include "game/screens/SceneNames.h"
#include "scenes/Managers.h"
#include "scenes/SpriteNames.h"
#include "scenes/UiKit.h"
#include "scenes/Wordmark.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kBarSize{520, 48};
constexpr float kBarY = -380;
constexpr float kTextLeft = -78;  // where "LOADING" starts, so that the word alone is centred
// The countdown leaves the Android layer time to show its app-open advert. Where no such advert
// can show while the game loads (the desktop and the browser), it need not wait that long; the
// frontends paint the next screens' sprites meanwhile.
constexpr float kLoadingTime = 2;

// The bar's backing with the fill inside it, empty at first.
engine::Image* BuildProgressBar(engine::World& world, engine::GameObject* area) {
  engine::GameObject* back =
      ui::Picture(world, area, "progressBack", sprites::kProgressBack, {0, kBarY, 0}, kBarSize)
          ->gameObject();
  engine::Image* fill = ui::Picture(world, back, "progressbar", sprites::kProgressFill, {0, 0, 0},
                                    {kBarSize.x - 12, kBarSize.y - 12});
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillAmount = 0;
  return fill;
}

}  // namespace

void BuildLoadingScene(engine::World& world) {
  engine::GameObject* canvas = ui::ScreenCanvas(world);
  BuildManagers(world, canvas);
  auto* loading = world.CreateObject(kLoadingScene, canvas)->AddComponent<LoadingScene>();
  loading->loadingTime = kLoadingTime;
  engine::GameObject* area = ui::SafeArea(world, canvas);
  BuildWordmark(world, area, {0, 220, 0}, 92);
  ui::WordLabel(world, area, "LoadingTip", WordIds::LoadingTip, {0, -260, 0}, {640, 60}, 34);
  loading->progressbar = BuildProgressBar(world, area);
  // Left-aligned, so that the word stays put while its dots come and go.
  loading->loadingText = ui::Label(world, area, "loadingText", {kTextLeft + 150, kBarY - 70, 0},
                                   {300, 60}, 36, engine::TextAlign::Left);
  loading->loadingText->text = "LOADING";
}

}  // namespace scenes
