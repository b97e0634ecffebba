/*
 * Finds which pixels of a frame's commands lie under opaque pictures drawn later, and draws the
 * marked commands with that knowledge. CoverOf gives the box one image command hides, CoversOf
 * gathers these in command order, and both HiddenWhole and DrawPass compare commands against
 * covers that come after them. DrawPass hands its findings to the drawing code through the members
 * hole_, covered_ and composing_, set before a DrawCommand call.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/render/Cover.h"
#include "app/render/Geometry.h"
#include "app/render/Renderer.h"

// The renderer's passes over a frame's commands: what a picture drawn later covers is left out.
namespace upmerge::render {
namespace {

// A box of output pixels as the whole pixels it touches.
SDL_Rect Touched(const engine::Rect& box) {
  // Rounds outward, so a partly touched pixel counts: x from 10.2 to 19.5 becomes x 10, width 10.
  const int x0 = static_cast<int>(std::floor(box.xMin)),
            y0 = static_cast<int>(std::floor(box.yMin));
  return {x0, y0, static_cast<int>(std::ceil(box.xMax)) - x0,
          static_cast<int>(std::ceil(box.yMax)) - y0};
}

}  // namespace

std::vector<Renderer::Cover> Renderer::CoversOf(
    const std::vector<engine::ui::DrawCommand>& commands, const std::vector<bool>& marks,
    const engine::Affine& toPixels, std::vector<std::optional<Sprite>>* found) {
  std::vector<Cover> covers;
  std::optional<Sprite> sprite;
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!marks[i]) continue;
    const std::optional<SDL_Rect> box =
        CoverOf(commands[i], toPixels * commands[i].toCanvas, sprite);
    if (box) covers.push_back({i, *box});
    if (found && sprite) (*found)[i] = std::move(sprite);
    // A moved-from optional still holds a value, and CoverOf may return without writing to it.
    // Without this reset the next command would be given this one's sprite.
    sprite.reset();
  }
  return covers;
}

std::vector<bool> Renderer::HiddenWhole(const std::vector<engine::ui::DrawCommand>& commands,
                                        const std::vector<engine::Rect>& bounds,
                                        const std::vector<bool>& asked,
                                        const engine::Affine& toPixels) {
  std::vector<bool> hidden(commands.size(), false);
  const auto first = std::find(asked.begin(), asked.end(), true);
  if (first == asked.end()) return hidden;
  std::vector<bool> later(commands.size(), false);  // what may hide the first asked
  std::fill(later.begin() + (first - asked.begin()) + 1, later.end(), true);
  const std::vector<Cover> covers = CoversOf(commands, later, toPixels);
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!asked[i]) continue;
    const SDL_Rect box = Touched(bounds[i]);
    // One cover must hold the whole box; two that hide it only together do not count.
    hidden[i] = std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
      return cover.at > i && Holds(cover.box, box);
    });
  }
  return hidden;
}

void Renderer::DrawPass(const std::vector<engine::ui::DrawCommand>& commands,
                        const std::vector<bool>& marks, const engine::Affine& toPixels,
                        const std::vector<uint64_t>* signatures, LayerKeys* keys) {
  // The sprites looked up for the covers are handed to the drawing, not looked up again.
  std::vector<std::optional<Sprite>> found(commands.size());
  const std::vector<Cover> covers = CoversOf(commands, marks, toPixels, &found);
  // Covers stand in rising command order, so this only moves forward: with covers at 2 and 5,
  // command 2 passes its own and sees just the one at 5.
  size_t later = 0;  // the first cover after the command drawn
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!marks[i]) continue;
    while (later < covers.size() && covers[later].at <= i) ++later;
    if (later < covers.size()) {
      // The cover that hides most of the command, if that is a good part of it.
      const SDL_Rect box = Touched(Bounds(commands[i], toPixels * commands[i].toCanvas));
      int64_t most = 0;
      for (size_t k = later; k < covers.size() && !covered_; ++k) {
        covered_ = Holds(covers[k].box, box);
        const int64_t hidden = Area(Intersection(covers[k].box, box));
        if (hidden > most) {
          most = hidden;
          hole_ = covers[k].box;
        }
      }
      // A hole hiding under a quarter of the box is dropped: of 10000 pixels, 2400 hidden are too
      // few, 2500 enough.
      if (most * 4 < Area(box)) hole_.reset();
    }
    if (signatures && keys) {
      // Cleared first, so the list holds just the textures of the latest drawing under this
      // signature.
      composing_ = &(*keys)[(*signatures)[i]];
      composing_->clear();
    }
    DrawCommand(commands[i], toPixels, found[i] ? &*found[i] : nullptr);
    // A command with no cover after it skips the search above, so values left here would wrongly
    // apply to it.
    hole_.reset();
    covered_ = false;
  }
  composing_ = nullptr;
}

std::optional<SDL_Rect> Renderer::CoverOf(const engine::ui::DrawCommand& command,
                                          const engine::Affine& toPixel,
                                          std::optional<Sprite>& found) {
  if (!command.image || command.text || path_ != Path::Fast) return std::nullopt;
  const engine::Image& image = *command.image;
  if (image.fillMethod != engine::FillMethod::None || image.color.a < 1 || !Straight(toPixel) ||
      PlainColour(image.sprite, image.color) || TurnsAlways(image.sprite)) {
    return std::nullopt;
  }
  found = SpriteOf(command, toPixel, image.sprite);
  if (!found || !found->texture || IsEmpty(found->texture->core)) return std::nullopt;
  const CachedTexture& texture = *found->texture;
  SDL_Rect dst = CopyTarget(command.rect, toPixel, {0, 0, 1, 1});
  SDL_Rect src{0, 0, texture.width, texture.height};
  if (!Unscaled(src, dst)) return std::nullopt;
  // Unscaled, texture pixels match output pixels one to one, so the core is just shifted: core {4,
  // 4, 92, 92} drawn at {50, 20} covers {54, 24, 92, 92}.
  const SDL_Rect core = Intersection(texture.core, src);
  return SDL_Rect{dst.x + core.x, dst.y + core.y, core.w, core.h};
}

}  // namespace upmerge::render
