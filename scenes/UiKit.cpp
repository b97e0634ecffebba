/*
 * Builds the shared interface pieces by stacking small builders: Node makes a placed object,
 * Label, Picture and Button add components to one, and the word, icon, pill and dialog builders
 * combine those. Objects hang under the given parent, and the returned pointer is what a screen
 * keeps, to fill in or to add children to. ScreenCanvas has to come before SafeArea, which reads
 * its scaler, and BuildDialog before CloseButton, which measures its panel. The DimLayers of a
 * world share one list, updated as they are enabled and disabled, that decides which of them
 * darkens the screen.
 */
#include "scenes/UiKit.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/config/UIWordItem.h"
#include "game/fx/MatchSaveArea.h"
#include "game/fx/MatchScreen.h"
#include "game/platform/BtnClickAudio.h"
#include "game/platform/BtnVibrator.h"
#include "scenes/SpriteNames.h"

namespace scenes::ui {
namespace {

// Kept free on each side of a dialog's panel, so it counts twice per axis: a 600 by 800 panel asks
// for 680 by 880.
constexpr float kDialogMargin = 40;

// The dim layers shown in a world, in the order they were shown.
struct ShownDims {
  std::vector<engine::Ref<DimLayer>> layers;
};

// Only the last layer shown darkens; layers gone meanwhile drop out.
void Restack(std::vector<engine::Ref<DimLayer>>& layers) {
  // This has to come first: the loop dereferences every entry, and a dead entry at the end would
  // take the last place, leaving no layer dark.
  std::erase_if(layers, [](const engine::Ref<DimLayer>& layer) { return !layer; });
  for (size_t i = 0; i < layers.size(); ++i) {
    // A layer starts without an image and may still lack one; it keeps its place in the order all
    // the same.
    if (engine::Image* dim = layers[i]->dim) {
      // With three layers of alpha 1 the result is 0, 0, 1. Only the alpha changes, so the covered
      // images stay in place.
      dim->color.a = i + 1 == layers.size() ? layers[i]->alpha : 0.0f;
    }
  }
}

}  // namespace

// Appending makes the newest layer the last one, so the restack clears those shown before it.
void DimLayer::OnEnable() {
  auto& layers = world().State<ShownDims>().layers;
  layers.emplace_back(this);
  Restack(layers);
}

// Layers may close in any order, so this one is found by identity, not taken from the end. It must
// leave the list before the restack, or it would still count as the last and the layer beneath
// would stay clear.
void DimLayer::OnDisable() {
  auto& layers = world().State<ShownDims>().layers;
  std::erase_if(layers, [this](const engine::Ref<DimLayer>& layer) { return layer.Get() == this; });
  // Restack no longer reaches this layer, and if another covered it, its alpha is 0; this puts the
  // configured value back.
  if (dim) dim->color.a = alpha;
  Restack(layers);
}

engine::GameObject* Node(engine::World& world, engine::GameObject* parent, const std::string& name,
                         engine::Vec3 pos, engine::Vec2 size) {
  engine::GameObject* obj = world.CreateObject(name, parent);
  obj->localPosition = pos;
  obj->sizeDelta = size;
  return obj;
}

engine::GameObject* Filler(engine::World& world, engine::GameObject* parent,
                           const std::string& name) {
  engine::GameObject* obj = world.CreateObject(name, parent);
  // The anchors span the parent from corner to corner and the size adds nothing to that span, so
  // the object follows the parent's size.
  obj->anchorMin = {0, 0};
  obj->anchorMax = {1, 1};
  obj->sizeDelta = {0, 0};
  return obj;
}

engine::GameObject* EdgeRow(engine::World& world, engine::GameObject* parent,
                            const std::string& name, float anchorY, float y) {
  engine::GameObject* row = Node(world, parent, name, {0, y, 0}, {750, 10});
  // Both anchors sit on one point, so the row keeps its own size and y counts from the chosen
  // edge, upwards. The main menu's top bar therefore passes 1 with -77, and its bottom buttons 0
  // with 147.
  row->anchorMin = {0.5f, anchorY};
  row->anchorMax = {0.5f, anchorY};
  return row;
}

engine::Text* Label(engine::World& world, engine::GameObject* parent, const std::string& name,
                    engine::Vec3 pos, engine::Vec2 size, float fontSize, engine::TextAlign align,
                    engine::Color color) {
  engine::GameObject* obj = Node(world, parent, name, pos, size);
  auto* text = obj->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  text->bold = true;
  text->alignment = align;
  text->color = color;
  // Dark means that the channels average below one half: kInk adds up to 0.87 and counts as dark,
  // white adds up to 3 and does not.
  const bool darkText = color.r + color.g + color.b < 1.5f;
  // Dark text gets a fully transparent outline instead of none, so the component is there on every
  // label; BuildWordmark fetches it to set a stronger alpha.
  obj->AddComponent<engine::Outline>()->effectColor =
      darkText ? engine::Color{1, 1, 1, 0} : engine::Rgba(40, 30, 60, 0.55f);
  return text;
}

engine::Text* WordLabel(engine::World& world, engine::GameObject* parent, const std::string& name,
                        int32_t wordId, engine::Vec3 pos, engine::Vec2 size, float fontSize,
                        engine::Color color) {
  engine::Text* text =
      Label(world, parent, name, pos, size, fontSize, engine::TextAlign::Center, color);
  text->gameObject()->AddComponent<UIWordItem>()->wordId = wordId;
  return text;
}

engine::Image* Picture(engine::World& world, engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, engine::Vec3 pos, engine::Vec2 size) {
  auto* image = Node(world, parent, name, pos, size)->AddComponent<engine::Image>();
  image->sprite = sprite;
  // Lets a tap on an icon reach the button it lies on.
  image->raycastTarget = false;
  return image;
}

engine::Button* Button(engine::World& world, engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, engine::Vec3 pos, engine::Vec2 size,
                       const engine::Component* owner, std::function<void()> onClick) {
  engine::GameObject* obj = Node(world, parent, name, pos, size);
  obj->AddComponent<engine::Image>()->sprite = sprite;
  auto* button = obj->AddComponent<engine::Button>();
  // The handler is passed down by value and moved at each step from the wrappers to here, so no
  // builder may use it after handing it on.
  button->onClick.Subscribe(owner, std::move(onClick));
  obj->AddComponent<BtnClickAudio>();
  obj->AddComponent<BtnVibrator>();
  return button;
}

engine::Button* WordButton(engine::World& world, engine::GameObject* parent,
                           const std::string& name, const std::string& sprite, int32_t wordId,
                           engine::Vec3 pos, engine::Vec2 size, const engine::Component* owner,
                           std::function<void()> onClick) {
  engine::Button* button =
      Button(world, parent, name, sprite, pos, size, owner, std::move(onClick));
  // The caption scales with the button: one of 440 by 140 gets a 420 by 130 box and a font size of
  // 58.8.
  WordLabel(world, button->gameObject(), "Caption", wordId, {0, 2, 0}, {size.x - 20, size.y - 10},
            size.y * 0.42f);
  return button;
}

engine::Button* IconButton(engine::World& world, engine::GameObject* parent,
                           const std::string& name, const std::string& icon, engine::Vec3 pos,
                           float size, const engine::Component* owner,
                           std::function<void()> onClick) {
  engine::Button* button = Button(world, parent, name, sprites::kButtonRound, pos, {size, size},
                                  owner, std::move(onClick));
  Picture(world, button->gameObject(), "Icon", icon, {0, 0, 0}, {size * 0.6f, size * 0.6f});
  return button;
}

engine::GameObject* ScreenCanvas(engine::World& world) {
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<MatchScreen>();
  auto* background = canvas->AddComponent<engine::Image>();
  background->sprite = sprites::kBackground;
  background->raycastTarget = false;
  return canvas;
}

engine::GameObject* SafeArea(engine::World& world, engine::GameObject* canvas) {
  engine::GameObject* area = Filler(world, canvas, "SafeArea");
  area->AddComponent<MatchSaveArea>();
  // The canvas must carry a CanvasScaler, as one from ScreenCanvas does; the result is used
  // unchecked.
  area->AddComponent<engine::ShrinkToFit>()->minSize =
      canvas->GetComponent<engine::CanvasScaler>()->referenceResolution;
  return area;
}

engine::GameObject* TitledPanel(engine::World& world, engine::GameObject* parent,
                                const std::string& name, engine::Vec2 size, int32_t titleWordId) {
  engine::GameObject* panel = Node(world, parent, name, {0, 0, 0}, size);
  panel->AddComponent<engine::Image>()->sprite = sprites::kPanel;
  // The title's centre lies 70 below the top edge, at y 330 in a panel 800 high, and its box
  // leaves 80 free on either side.
  WordLabel(world, panel, "Title", titleWordId, {0, size.y / 2 - 70, 0}, {size.x - 160, 80}, 52,
            kInk);
  return panel;
}

engine::Text* DiamondPill(engine::World& world, engine::GameObject* parent,
                          const std::string& labelName, engine::Vec3 pos, float height,
                          engine::Color textColor, const engine::Component* owner,
                          std::function<void()> onAdd) {
  // All measures are multiples of the height. At 72 the pill is 252 wide, the diamond sits at -90,
  // and the plus button, centred at about 109 and 63 wide, reaches some 15 past the pill's right
  // end.
  engine::GameObject* pill =
      Picture(world, parent, "DiamondBar", sprites::kPanelInset, pos, {height * 3.5f, height})
          ->gameObject();
  Picture(world, pill, "Diamond", sprites::kIconDiamond, {-height * 1.25f, 0, 0},
          {height * 0.75f, height * 0.75f});
  engine::Text* count = Label(world, pill, labelName, {0, 0, 0}, {height * 1.8f, height * 0.78f},
                              height * 0.5f, engine::TextAlign::Left, textColor);
  IconButton(world, pill, "OnAddDiamond", sprites::kIconPlus, {height * 1.52f, 0, 0},
             height * 0.88f, owner, std::move(onAdd));
  return count;
}

std::vector<const engine::GameObject*> ShownDialogs(const engine::World& world) {
  std::vector<const engine::GameObject*> shown;
  for (const engine::GameObject* obj : world.AllObjects()) {
    // A dialog whose own flag is on but whose parent is hidden does not count as shown.
    if (obj->ActiveInHierarchy() && obj->GetComponent<DialogRoot>()) shown.push_back(obj);
  }
  return shown;
}

std::vector<engine::GameObject*> DialogsOf(const engine::GameObject* canvas) {
  std::vector<engine::GameObject*> dialogs;
  // Looks at direct children only, which is where BuildDialog puts its roots.
  for (engine::GameObject* obj : canvas->Children()) {
    if (obj->GetComponent<DialogRoot>()) dialogs.push_back(obj);
  }
  return dialogs;
}

Dialog BuildDialog(engine::World& world, engine::GameObject* canvas, const std::string& name,
                   engine::Vec2 panelSize, int32_t titleWordId) {
  Dialog dialog;
  dialog.root = Filler(world, canvas, name);
  // Added directly and not through Picture, which would turn off the taps this image has to catch.
  auto* dim = dialog.root->AddComponent<engine::Image>();
  dim->sprite = sprites::kDim;  // swallows taps beneath
  dialog.root->AddComponent<DialogRoot>();
  dialog.root->AddComponent<DimLayer>()->dim = dim;
  // On a screen too short for the panel and a margin around it, the dialog shrinks as a whole.
  dialog.root->AddComponent<engine::ShrinkToFit>()->minSize = {panelSize.x + 2 * kDialogMargin,
                                                               panelSize.y + 2 * kDialogMargin};
  dialog.panel = TitledPanel(world, dialog.root, "Panel", panelSize, titleWordId);
  // Hidden only once it is assembled; callers go on adding children to the panel, as CloseButton
  // does, while the root is inactive.
  dialog.root->SetActive(false);
  return dialog;
}

engine::Button* CloseButton(engine::World& world, const Dialog& dialog, const std::string& name,
                            const engine::Component* owner, std::function<void()> onClick) {
  const engine::Vec2 size = dialog.panel->sizeDelta;
  // The centre lies 50 in from the top and right edges, which leaves a gap of 12 around the 76
  // wide button. In a 600 by 800 panel that is the point 250, 350.
  engine::Button* button =
      Button(world, dialog.panel, name, sprites::kButtonRound,
             {size.x / 2 - 50, size.y / 2 - 50, 0}, {76, 76}, owner, std::move(onClick));
  // The plus sign turned by 45 degrees serves as the cross, so no sprite of its own is needed.
  Picture(world, button->gameObject(), "Cross", sprites::kIconPlus, {0, 0, 0}, {40, 40})
      ->gameObject()
      ->localEulerAngles = {0, 0, 45};
  button->cancel = true;
  return button;
}

}  // namespace scenes::ui
