#include "app/android/AdvertCard.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "scenes/SpriteNames.h"

namespace upmerge::app {
namespace {

const char* TitleOf(AdvertKind kind) {
  switch (kind) {
    case AdvertKind::Rewarded:
      return "Rewarded advert";
    case AdvertKind::AppOpen:
      return "App-open advert";
    case AdvertKind::Interstitial:
      break;
  }
  return "Advert";
}

std::string CountdownText(const AdvertState& state) {
  if (state.secondsLeft <= 0) {
    return state.kind == AdvertKind::Rewarded ? "Reward earned" : "The advert has ended";
  }
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(state.secondsLeft)));
  if (state.kind == AdvertKind::Rewarded) return "Reward in " + seconds + " s";
  return "Ends in " + seconds + " s";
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
  const bool onTop = card && world.Roots().back() == card;
  if (card && (!state.showing || !onTop)) {
    card->DestroyImmediate();
    card = nullptr;
  }
  if (!state.showing) return;
  if (!card) Build(world, state, onClose);
  if (engine::Text* countdown = countdown_.Get()) countdown->text = CountdownText(state);
}

void AdvertCard::Build(engine::World& world, const AdvertState& state,
                       const std::function<void()>& onClose) {
  engine::GameObject* card = world.CreateObject(kCardName);
  card->AddComponent<engine::CanvasScaler>();
  card->AddComponent<engine::Image>()->color = engine::Rgba(10, 10, 20, 0.92f);
  engine::GameObject* panel = Child(world, card, "AdvertPanel", {0, 0, 0}, {600, 640});
  panel->AddComponent<engine::Image>()->sprite = sprites::kPanel;
  Label(world, panel, "AdvertTitle", {0, 220, 0}, 48, TitleOf(state.kind))->bold = true;
  Child(world, panel, "AdvertPicture", {0, 40, 0}, {200, 200})
      ->AddComponent<engine::Image>()
      ->sprite = sprites::kIconVideo;
  countdown_ = Label(world, panel, "AdvertCountdown", {0, -120, 0}, 36, CountdownText(state));
  engine::GameObject* close = Child(world, panel, "AdvertClose", {0, -230, 0}, {260, 90});
  close->AddComponent<engine::Image>()->sprite = sprites::kButtonRed;
  close->AddComponent<engine::Button>()->onClick.Subscribe(nullptr, onClose);
  Label(world, close, "AdvertCloseLabel", {0, 0, 0}, 36, "Close", kOnButton);
  world.KeepAcrossScenes(card);
  card_ = card;
}

}  // namespace upmerge::app
