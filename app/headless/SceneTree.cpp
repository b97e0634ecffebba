/*
 * Lists a world's objects as indented text, walking from each root depth first with a parent
 * before its children. SceneTreeLines sets up a Lister, with a canvas-to-pixel transform when
 * there is a window, and Lister::Add writes one line per object and recurses.
 */
#include "app/headless/SceneTree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "engine/World.h"
#include "engine/ui/Layout.h"

namespace upmerge::app {
namespace {

// The class name of a component without its namespace ("engine::Button" -> "Button").
std::string TypeNameOf(const engine::Component& component) {
  std::string name = typeid(component).name();
#if __has_include(<cxxabi.h>)
  int status = 0;
  // __cxa_demangle returns memory from malloc, so it is released with std::free. When it fails,
  // the name from typeid stays as it is.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
  if (status == 0 && demangled) name = demangled.get();
#endif
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// " @ X Y W H": the box in window pixels that an object's rectangle covers.
std::string BoxText(const engine::GameObject* obj, const engine::World& world,
                    const engine::Affine& toPixels) {
  const engine::ui::Placement at = engine::ui::Place(obj, world);
  const engine::Affine m = toPixels * at.toCanvas;
  const engine::Rect& r = at.rect;
  // The bounds start inverted, so the first corner replaces all four of them.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // All four corners are needed because a rotated or mirrored rectangle can have any of them as
  // its extreme.
  for (const engine::Vec2 corner : {engine::Vec2{r.xMin, r.yMin}, engine::Vec2{r.xMax, r.yMin},
                                    engine::Vec2{r.xMin, r.yMax}, engine::Vec2{r.xMax, r.yMax}}) {
    const engine::Vec2 p = m.Apply(corner);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // The edges are rounded and the size is their difference, so boxes that share an edge still
  // meet: edges at 10.4 and 20.6 give left 10 and width 11, though the true width is 10.2.
  const long left = std::lround(x0), top = std::lround(y0);
  return " @ " + std::to_string(left) + ' ' + std::to_string(top) + ' ' +
         std::to_string(std::lround(x1) - left) + ' ' + std::to_string(std::lround(y1) - top);
}

struct Lister {
  const engine::World& world;
  std::optional<engine::Affine> toPixels;  // with boxes
  std::vector<std::string> lines;

  void Add(const engine::GameObject* obj, int depth);
};

void Lister::Add(const engine::GameObject* obj, int depth) {
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += obj->Name();
  // The first component opens the bracket and later ones follow a comma; without components there
  // is no bracket to close.
  const char* separator = " [";
  for (engine::Component* component : obj->Components()) {
    line += separator + TypeNameOf(*component);
    separator = ", ";
  }
  if (!obj->Components().empty()) line += ']';
  if (!obj->ActiveSelf()) line += " (inactive)";
  // An object under a switched-off parent gets no box, and no "(inactive)" either if it is itself
  // switched on.
  if (toPixels && obj->ActiveInHierarchy()) line += BoxText(obj, world, *toPixels);
  lines.push_back(line);
  for (engine::GameObject* child : obj->Children()) Add(child, depth + 1);
}

}  // namespace

std::vector<std::string> SceneTreeLines(const engine::World& world,
                                        const render::WindowView* window) {
  Lister lister{world, std::nullopt, {}};
  // Computed once for the whole walk; left empty, it turns the boxes off.
  if (window) lister.toPixels = render::CanvasToViewport(world, window->view);
  for (engine::GameObject* root : world.Roots()) lister.Add(root, 0);
  return lister.lines;
}

}  // namespace upmerge::app
