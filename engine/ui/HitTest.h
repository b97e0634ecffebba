#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class World;
class GameObject;
class PointerClickHandler;
}  // namespace engine

namespace engine::ui {

// Every active graphic that takes taps, in drawing order, with where it lies.
struct TapArea {
  GameObject* obj;
  Affine toLocal;  // canvas to the object's own space
  Rect rect;
};
std::vector<TapArea> TapAreas(const World& world);
// The topmost of `areas` at a canvas point, or null.
GameObject* HitAmong(const std::vector<TapArea>& areas, Vec2 canvasPoint);

// The topmost active graphic that takes taps at a canvas point, or null.
GameObject* HitTest(const World& world, Vec2 canvasPoint);
// The click handler that a tap on `hit` reaches: the nearest one on it or above it.
PointerClickHandler* ClickTarget(GameObject* hit);
// Every tap, told before it is delivered, with the topmost graphic that takes taps at its point
// (null over none), so that a component can follow the player's taps without taking any.
Event<GameObject*>& TapNotices(const World& world);
// A press and release at one canvas point: returns the object whose handler got the click.
GameObject* Tap(const World& world, Vec2 canvasPoint);
// The canvas point at the centre of an object's rectangle.
Vec2 CentreOf(const GameObject* obj, const World& world);

}  // namespace engine::ui
