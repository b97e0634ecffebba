#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Widgets.h"

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

// Small builders that every screen's data uses, so that all screens share one look.
namespace scenes::ui {

// An empty object at a position with a size.
engine::GameObject* Node(engine::World& world, engine::GameObject* parent, const std::string& name,
                         engine::Vec3 pos, engine::Vec2 size);
// An empty object that fills its parent's whole rectangle.
engine::GameObject* Filler(engine::World& world, engine::GameObject* parent,
                           const std::string& name);
// An empty row hung from the top (anchorY 1) or stood on the bottom (anchorY 0) of `parent`, `y`
// from that edge, for the objects placed along it.
engine::GameObject* EdgeRow(engine::World& world, engine::GameObject* parent,
                            const std::string& name, float anchorY, float y);
// A label with a soft outline.
engine::Text* Label(engine::World& world, engine::GameObject* parent, const std::string& name,
                    engine::Vec3 pos, engine::Vec2 size, float fontSize,
                    engine::TextAlign align = engine::TextAlign::Center,
                    engine::Color color = engine::Color{});
// A localised label: shows interface word `wordId` and follows language reloads.
engine::Text* WordLabel(engine::World& world, engine::GameObject* parent, const std::string& name,
                        int32_t wordId, engine::Vec3 pos, engine::Vec2 size, float fontSize,
                        engine::Color color = engine::Color{});
// A picture that does not take taps.
engine::Image* Picture(engine::World& world, engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, engine::Vec3 pos, engine::Vec2 size);
// A button with the click sound and the vibration companion (whose press does nothing). The
// handler is tied to `owner`: it never runs once the owner is destroyed.
engine::Button* Button(engine::World& world, engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, engine::Vec3 pos, engine::Vec2 size,
                       const engine::Component* owner, std::function<void()> onClick);
// A button with a localised caption.
engine::Button* WordButton(engine::World& world, engine::GameObject* parent,
                           const std::string& name, const std::string& sprite, int32_t wordId,
                           engine::Vec3 pos, engine::Vec2 size, const engine::Component* owner,
                           std::function<void()> onClick);

// A round button showing an icon.
engine::Button* IconButton(engine::World& world, engine::GameObject* parent,
                           const std::string& name, const std::string& icon, engine::Vec3 pos,
                           float size, const engine::Component* owner,
                           std::function<void()> onClick);

// The root of a screen: the canvas that fits the reference size to the window (matching its
// width on every upright screen), over the background picture.
engine::GameObject* ScreenCanvas(engine::World& world);
// The part of the canvas that no notch or rounded corner covers, holding a screen's layout: it
// is laid out at least as tall as the reference canvas and shrinks as a whole to fit a squarer
// screen, so that nothing overlaps on a tablet.
engine::GameObject* SafeArea(engine::World& world, engine::GameObject* canvas);

// A white panel with a localised title at its top.
engine::GameObject* TitledPanel(engine::World& world, engine::GameObject* parent,
                                const std::string& name, engine::Vec2 size, int32_t titleWordId);

// Marks the root of a dialog, so that tools can tell which dialogs are shown.
class DialogRoot final : public engine::Component {};
// The dialog roots that are shown, in tree order.
std::vector<const engine::GameObject*> ShownDialogs(const engine::World& world);
// The dialog roots built on `canvas`, shown or hidden.
std::vector<engine::GameObject*> DialogsOf(const engine::GameObject* canvas);

// The dim layer behind a dialog or an advert. Of the layers shown, only the one shown last
// darkens the screen, so that dialogs opened over each other do not darken it further; the
// others still swallow taps.
class DimLayer final : public engine::Component {
 public:
  engine::Image* dim = nullptr;
  float alpha = 1;  // the dim's alpha while it darkens

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A pill of the given height with the diamond icon, the count (its label, named labelName, is
// returned) and the plus button that asks for free diamonds.
engine::Text* DiamondPill(engine::World& world, engine::GameObject* parent,
                          const std::string& labelName, engine::Vec3 pos, float height,
                          engine::Color textColor, const engine::Component* owner,
                          std::function<void()> onAdd);

// A dialog: `root` covers the whole screen with a dim layer that swallows taps, and holds the
// white `panel` with a localised title at its top. The root, marked DialogRoot, starts hidden.
struct Dialog {
  engine::GameObject* root = nullptr;
  engine::GameObject* panel = nullptr;
};
Dialog BuildDialog(engine::World& world, engine::GameObject* canvas, const std::string& name,
                   engine::Vec2 panelSize, int32_t titleWordId);
// The round close button in the panel's top-right corner, which Escape presses too.
engine::Button* CloseButton(engine::World& world, const Dialog& dialog, const std::string& name,
                            const engine::Component* owner, std::function<void()> onClick);

// Colours of the shared look.
inline constexpr engine::Color kInk{0.27f, 0.22f, 0.38f, 1};  // dark text on white panels
inline constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace scenes::ui
