/*
 * Turns anchors, sizes, pivots, scales and fitters into a rectangle and a canvas transform for
 * each object. Roots are placed from the screen or their own fields and children from their
 * parent's placement, so parents come first. Each object remembers its result: Refresh compares
 * the inputs and the parent's version, and a changed transform or rectangle raises the object's
 * own version, which makes its children recompute in turn. Tree walks skip inactive branches,
 * while Place goes up through one object's ancestors.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/World.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

// The pivot is the origin of local space: a size of 100 by 40 with pivot (0.5, 0) spans x from -50
// to 50 and y from 0 to 40.
Rect LocalRect(Vec2 size, Vec2 pivot) {
  return {-size.x * pivot.x, -size.y * pivot.y, size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
}

Vec2 FitAspect(const AspectRatioFitter& fitter, Vec2 size, Vec2 parentSize) {
  // A ratio of zero or less counts as 1, which also keeps the divisions below from dividing by
  // zero.
  const float ratio = fitter.aspectRatio > 0 ? fitter.aspectRatio : 1;
  switch (fitter.aspectMode) {
    case AspectMode::WidthControlsHeight:
      return {size.x, size.x / ratio};
    case AspectMode::HeightControlsWidth:
      return {size.y * ratio, size.y};
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      // For a 200 by 100 parent and ratio 1, full width would need a height of 200, more than
      // there is. FitInParent therefore goes by height and gives 100 by 100, while EnvelopeParent
      // goes by width and gives 200 by 200.
      const bool byWidth =
          (parentSize.x / ratio <= parentSize.y) == (fitter.aspectMode == AspectMode::FitInParent);
      return byWidth ? Vec2{parentSize.x, parentSize.x / ratio}
                     : Vec2{parentSize.y * ratio, parentSize.y};
    }
    case AspectMode::None:
      break;
  }
  return size;
}

// How far a ShrinkToFit object of `size` scales down so that its minimum size fits.
float ShrinkFactor(Vec2 minSize, Vec2 size) {
  // Starting from 1 means the object is never enlarged. Sides that are not positive are skipped,
  // so the result stays above zero and PlaceChild can divide by it.
  float s = 1;
  if (minSize.x > 0 && size.x > 0) s = std::min(s, size.x / minSize.x);
  if (minSize.y > 0 && size.y > 0) s = std::min(s, size.y / minSize.y);
  return s;
}

Affine OwnTransform(const GameObject& obj, Vec2 pivotPos) {
  const Affine turn =
      obj.localEulerAngles.z == 0 ? Affine{} : Affine::Rotate(obj.localEulerAngles.z);
  // Applied from right to left: scale, then turn, both about the pivot, then the move that puts
  // the pivot at `pivotPos`.
  return Affine::Translate(pivotPos.x, pivotPos.y) * turn *
         Affine::Scale(obj.localScale.x, obj.localScale.y);
}

Placement PlaceRoot(const GameObject& obj, const World& world) {
  if (auto* scaler = obj.GetComponent<CanvasScaler>()) {
    CanvasFit fit = FitCanvas(scaler->referenceResolution, scaler->matchWidthOrHeight,
                              world.Screen().width, world.Screen().height);
    // A scaled canvas ignores its own position, size and scale. Its origin is the middle of the
    // screen, as ScreenToCanvas assumes.
    return {Affine{}, LocalRect(fit.size, {0.5f, 0.5f})};
  }
  return {OwnTransform(obj, {obj.localPosition.x, obj.localPosition.y}),
          LocalRect(obj.sizeDelta, obj.pivot)};
}

Placement PlaceChild(const GameObject& obj, const Placement& parent) {
  const Rect& pr = parent.rect;
  Vec2 amin{Lerp(pr.xMin, pr.xMax, obj.anchorMin.x), Lerp(pr.yMin, pr.yMax, obj.anchorMin.y)};
  Vec2 amax{Lerp(pr.xMin, pr.xMax, obj.anchorMax.x), Lerp(pr.yMin, pr.yMax, obj.anchorMax.y)};
  // Equal anchors leave sizeDelta as the whole size; anchors 0 and 1 in a parent 300 wide with a
  // sizeDelta of -20 give 280.
  Vec2 size{amax.x - amin.x + obj.sizeDelta.x, amax.y - amin.y + obj.sizeDelta.y};
  if (auto* fitter = obj.GetComponent<AspectRatioFitter>()) {
    size = FitAspect(*fitter, size, {pr.Width(), pr.Height()});
  }
  // Taken from the anchors, not from the fitted size, so an aspect fitter resizes the object
  // around its pivot.
  Vec2 pivotPos{Lerp(amin.x, amax.x, obj.pivot.x) + obj.localPosition.x,
                Lerp(amin.y, amax.y, obj.pivot.y) + obj.localPosition.y};
  const Affine own = parent.toCanvas * OwnTransform(obj, pivotPos);
  // An ordinary localScale does not enter `fit`; with ScaleIsSize its x part does.
  const float fit = obj.GetComponent<ScaleIsSize>() ? parent.fit * obj.localScale.x : parent.fit;
  if (auto* shrink = obj.GetComponent<ShrinkToFit>()) {
    const float s = ShrinkFactor(shrink->minSize, size);
    // The rectangle grows by as much as the transform shrinks, so the canvas area stays the same:
    // a width of 100 with a minimum of 200 gives s = 0.5 and a local width of 200 for the children
    // to lay out in.
    return {own * Affine::Scale(s, s), LocalRect({size.x / s, size.y / s}, obj.pivot), fit * s};
  }
  return {own, LocalRect(size, obj.pivot), fit};
}

// Everything the placement of an object depends on besides its parent's placement.
decltype(LayoutMemo::inputs) LayoutInputs(const GameObject& obj, const World& world) {
  // Slots not set below stay zero. A property that placement starts to read must get a slot here
  // too, or Refresh will keep returning the old result. Slots 9 to 14 hold different things for
  // roots and for children.
  decltype(LayoutMemo::inputs) in{obj.localPosition.x, obj.localPosition.y, obj.localEulerAngles.z,
                                  obj.localScale.x,    obj.localScale.y,    obj.sizeDelta.x,
                                  obj.sizeDelta.y,     obj.pivot.x,         obj.pivot.y};
  if (!obj.Parent()) {
    if (auto* scaler = obj.GetComponent<CanvasScaler>()) {
      in[9] = 1;
      in[10] = scaler->referenceResolution.x;
      in[11] = scaler->referenceResolution.y;
      in[12] = scaler->matchWidthOrHeight;
    }
    in[13] = world.Screen().width;
    in[14] = world.Screen().height;
    return in;
  }
  in[9] = obj.anchorMin.x;
  in[10] = obj.anchorMin.y;
  in[11] = obj.anchorMax.x;
  in[12] = obj.anchorMax.y;
  if (auto* fitter = obj.GetComponent<AspectRatioFitter>()) {
    // The added 1 tells a fitter whose mode has the value 0 from no fitter at all.
    in[13] = 1 + static_cast<float>(fitter->aspectMode);
    in[14] = fitter->aspectRatio;
  }
  if (auto* shrink = obj.GetComponent<ShrinkToFit>()) {
    in[15] = 1;
    in[16] = shrink->minSize.x;
    in[17] = shrink->minSize.y;
  }
  in[18] = obj.GetComponent<ScaleIsSize>() ? 1 : 0;
  return in;
}

bool SamePlace(const LayoutMemo& memo, const Placement& p) {
  const Affine& a = memo.toCanvas;
  const Affine& b = p.toCanvas;
  const Rect& r = memo.rect;
  const Rect& q = p.rect;
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty &&
         r.xMin == q.xMin && r.yMin == q.yMin && r.xMax == q.xMax && r.yMax == q.yMax;
}

// The object's placement under its parent's (null for a root), recomputed only when something it
// depends on changed since the last time.
const LayoutMemo& Refresh(const GameObject& obj, const LayoutMemo* parent, const World& world) {
  LayoutMemo& memo = obj.layoutMemo();
  const decltype(LayoutMemo::inputs) inputs = LayoutInputs(obj, world);
  const uint64_t parentVersion = parent ? parent->version : 0;
  if (memo.placed && memo.inputs == inputs && memo.parentVersion == parentVersion) return memo;
  const Placement p = parent ? PlaceChild(obj, {parent->toCanvas, parent->rect, parent->fit})
                             : PlaceRoot(obj, world);
  // Inputs can change and still give the same transform and rectangle; the version then stays, and
  // the children are not recomputed on that account.
  if (!memo.placed || !SamePlace(memo, p)) ++memo.version;
  memo.placed = true;
  memo.inputs = inputs;
  memo.parentVersion = parentVersion;
  memo.toCanvas = p.toCanvas;
  memo.rect = p.rect;
  memo.fit = p.fit;
  return memo;
}

// Goes up to the root first, because each level needs its parent's current version. The memos live
// in the objects, so the address passed down stays good.
const LayoutMemo& RefreshUp(const GameObject& obj, const World& world) {
  return Refresh(obj, obj.Parent() ? &RefreshUp(*obj.Parent(), world) : nullptr, world);
}

// Visits an object before its children and siblings in order, which is drawing order. An inactive
// child cuts off its whole branch.
void Visit(GameObject* obj, const LayoutMemo& memo, const World& world,
           const std::function<void(GameObject*, const Placement&)>& visit) {
  visit(obj, {memo.toCanvas, memo.rect, memo.fit});
  for (GameObject* child : obj->Children()) {
    if (child->ActiveInHierarchy()) Visit(child, Refresh(*child, &memo, world), world, visit);
  }
}

// The reverse of Visit: children from last to first, then the object itself, so the first match is
// the one drawn last.
GameObject* FindTopFirst(GameObject* obj, const LayoutMemo& memo, const World& world,
                         const std::function<bool(GameObject*, const Placement&)>& found) {
  const PtrView<GameObject> children = obj->Children();
  for (size_t i = children.size(); i-- > 0;) {
    GameObject* child = children[i];
    if (!child->ActiveInHierarchy()) continue;
    if (GameObject* hit = FindTopFirst(child, Refresh(*child, &memo, world), world, found)) {
      return hit;
    }
  }
  return found(obj, {memo.toCanvas, memo.rect, memo.fit}) ? obj : nullptr;
}

}  // namespace

CanvasFit FitCanvas(Vec2 reference, float match, float screenWidth, float screenHeight) {
  // Without a positive size on both sides the ratios and logarithms have no meaning, so the
  // reference is used unscaled.
  if (reference.x <= 0 || reference.y <= 0 || screenWidth <= 0 || screenHeight <= 0) {
    return {1, reference};
  }
  const float logW = std::log2(screenWidth / reference.x);
  const float logH = std::log2(screenHeight / reference.y);
  // Blending logarithms lets a doubling and a halving cancel to scale 1. For a 1000 by 500
  // reference on a 2000 by 500 screen the logs are 1 and 0; a match of 0.5 gives a scale of about
  // 1.41 and a canvas of about 1414 by 354.
  const float scale = std::exp2(Lerp(logW, logH, match));
  return {scale, {screenWidth / scale, screenHeight / scale}};
}

// The first active root with a scaler decides for the whole world; without one, a canvas unit is a
// pixel.
CanvasFit WorldCanvasFit(const World& world) {
  for (GameObject* root : world.Roots()) {
    if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && root->ActiveInHierarchy()) {
      return FitCanvas(scaler->referenceResolution, scaler->matchWidthOrHeight,
                       world.Screen().width, world.Screen().height);
    }
  }
  return {1, {world.Screen().width, world.Screen().height}};
}

// Moves the origin from the top-left corner to the middle and flips y: on an 800 by 600 screen at
// scale 2, pixel (600, 100) becomes (100, 100).
Vec2 ScreenToCanvas(const World& world, Vec2 pixel) {
  const CanvasFit fit = WorldCanvasFit(world);
  return {(pixel.x - world.Screen().width / 2) / fit.scale,
          (world.Screen().height / 2 - pixel.y) / fit.scale};
}

// The inverse of ScreenToCanvas, so (100, 100) in that example goes back to pixel (600, 100).
Vec2 CanvasToScreen(const World& world, Vec2 p) {
  const CanvasFit fit = WorldCanvasFit(world);
  return {p.x * fit.scale + world.Screen().width / 2, world.Screen().height / 2 - p.y * fit.scale};
}

void ForEachPlaced(const World& world,
                   const std::function<void(GameObject*, const Placement&)>& visit) {
  for (GameObject* root : world.Roots()) {
    if (root->ActiveInHierarchy()) Visit(root, Refresh(*root, nullptr, world), world, visit);
  }
}

GameObject* FindPlacedTopFirst(const World& world,
                               const std::function<bool(GameObject*, const Placement&)>& found) {
  const PtrView<GameObject> roots = world.Roots();
  // Later roots are drawn over earlier ones, so they are searched first.
  for (size_t i = roots.size(); i-- > 0;) {
    GameObject* root = roots[i];
    if (!root->ActiveInHierarchy()) continue;
    if (GameObject* hit = FindTopFirst(root, Refresh(*root, nullptr, world), world, found)) {
      return hit;
    }
  }
  return nullptr;
}

// `obj` must not be null. Inactive objects are placed too, as activity is not checked on the way
// up.
Placement Place(const GameObject* obj, const World& world) {
  const LayoutMemo& memo = RefreshUp(*obj, world);
  return {memo.toCanvas, memo.rect, memo.fit};
}

}  // namespace engine::ui
