#pragma once

#include <functional>

#include "engine/Math.h"

namespace engine {
class World;
class GameObject;
class CanvasScaler;
}  // namespace engine

namespace engine::ui {

// How the reference canvas sits on the screen: pixels per canvas unit, and the canvas size.
struct CanvasFit {
  float scale = 1;
  Vec2 size{750, 1334};
};
// Blends the width and height scale factors logarithmically by the match weight.
CanvasFit FitCanvas(Vec2 referenceResolution, float match, float screenWidth, float screenHeight);
// The fit of the world's first root canvas (the reference size itself when there is none).
CanvasFit WorldCanvasFit(const World& world);

// Canvas coordinates have their origin at the screen centre, y up; screen pixels start at the
// top-left corner, y down.
Vec2 ScreenToCanvas(const World& world, Vec2 pixel);
Vec2 CanvasToScreen(const World& world, Vec2 canvasPoint);

// Where an object is: its rectangle in its own space (pivot at the origin) and the map from
// that space to canvas units.
struct Placement {
  Affine toCanvas;
  Rect rect;
  // The part of the map's scale that fits the object to the screen (ShrinkToFit and ScaleIsSize,
  // its own and its parents'): it stands as long as the screen's size, a size, not a movement.
  float fit = 1;
};

// Visits every object that is active in the hierarchy, parents before children, in drawing
// order (a later object is drawn over an earlier one).
void ForEachPlaced(const World& world,
                   const std::function<void(GameObject*, const Placement&)>& visit);
// The same objects in reverse (the topmost first, children before their parent) until `found`
// holds for one: returns it, or null. A search for what lies on top places no object beneath it.
GameObject* FindPlacedTopFirst(const World& world,
                               const std::function<bool(GameObject*, const Placement&)>& found);
// The placement of one object (walks up to its root).
Placement Place(const GameObject* obj, const World& world);

}  // namespace engine::ui
