#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Something drawn in the object's rectangle that may take taps.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
};

// A text label: UTF-8 text with colour, size and alignment.
class Text : public Graphic {
 public:
  using Kind = ComponentKind<Text, Graphic>;
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 32;
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
};

// An outline around the text of the same object; its effect colour carries its own alpha.
class Outline : public Component {
 public:
  Color effectColor{0, 0, 0, 1};
  float effectDistance = 2;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// An image: a named sprite (the frontend decides how it looks), tinted by colour, optionally
// filled only up to fillAmount (0..1).
class Image : public Graphic {
 public:
  using Kind = ComponentKind<Image, Graphic>;
  std::string sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
};

// Receives a tap that the hit test routed to its object.
class PointerClickHandler : public Component {
 public:
  virtual void OnPointerClick() = 0;
};

// A button: a click on its object's graphic raises onClick. The keyboard reaches it too (see
// ui/Focus.h): Escape presses a `cancel` button (a dialog's close or "no", a screen's back), the
// key `shortcut` presses its button, and the focus skips a button that is no `focusTarget` (a
// see-through cover that catches the taps beside something).
class Button : public PointerClickHandler {
 public:
  using Kind = ComponentKind<Button, PointerClickHandler>;
  Event<> onClick;
  bool interactable = true;
  bool cancel = false;
  char shortcut = 0;  // a lowercase letter, or 0
  bool focusTarget = true;
  void OnPointerClick() override {
    if (interactable) onClick.Raise();
  }
};

// Fits the reference canvas to the screen, matching width (0) or height (1) or in between.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{750, 1334};
  float matchWidthOrHeight = 0;
};

enum class AspectMode {
  None,
  WidthControlsHeight,
  HeightControlsWidth,
  FitInParent,
  EnvelopeParent
};

// Keeps the own rectangle at a width-to-height ratio, as its mode says.
class AspectRatioFitter : public Component {
 public:
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;
};

// Lays its object out as if it were at least `minSize` (own units), scaled down uniformly to fit
// its anchored rectangle where that is smaller on either axis, so that its children keep their
// proportions and stay inside it. Where the rectangle is large enough the object fills it as it
// is: a layout made for a tall phone shrinks on a squarer screen instead of overflowing it.
class ShrinkToFit : public Component {
 public:
  Vec2 minSize{750, 1334};
};

// Marks its object's own uniform scale as a size that stands (a board laid out large and drawn
// smaller), not a movement: what it and its children show is painted at the size it is drawn.
class ScaleIsSize : public Component {};

}  // namespace engine
