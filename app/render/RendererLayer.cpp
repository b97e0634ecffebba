#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/render/FrameSignature.h"
#include "app/render/Geometry.h"
#include "app/render/Renderer.h"
#include "app/render/Sprites.h"

// The renderer's use of the back layer: what each command covers, and which frames have one.
namespace upmerge::render {

std::vector<bool> Renderer::ShowBackLayer(const engine::World& world,
                                          const std::vector<engine::ui::DrawCommand>& commands,
                                          const Viewport& viewport,
                                          const engine::Affine& toPixels) {
  std::vector<uint64_t> signatures;
  std::vector<engine::Rect> bounds;
  std::vector<bool> restless;
  signatures.reserve(commands.size());
  bounds.reserve(commands.size());
  restless.reserve(commands.size());
  for (const engine::ui::DrawCommand& c : commands) {
    signatures.push_back(CommandSignature(c));
    bounds.push_back(Bounds(c, toPixels * c.toCanvas));
    restless.push_back(c.image && TurnsAlways(c.image->sprite));
  }
  const bool opaque = OpaqueBack(commands, toPixels, viewport);
  const BackLayer::Frame frame{signatures, bounds, restless, viewport, toPixels, opaque};
  const engine::Affine inLayer = CanvasToViewport(world, {0, 0, viewport.width, viewport.height});
  std::vector<bool> layered = back_->Show(frame, [&](const std::vector<bool>& marks) {
    for (size_t i = 0; i < commands.size(); ++i) {
      if (!marks[i]) continue;
      composing_ = &layerKeys_[signatures[i]];
      composing_->clear();
      DrawCommand(commands[i], inLayer);
    }
    composing_ = nullptr;
  });
  KeepLayerKeys(signatures, layered);
  return layered;
}

engine::Rect Renderer::Bounds(const engine::ui::DrawCommand& command,
                              const engine::Affine& toPixel) {
  engine::Rect own = command.image ? command.rect : engine::Rect{};
  if (command.text) {
    // A text may run out of its rectangle (lines taller than it), and its outline around it.
    if (const std::optional<SetText> set = TextOf(command, toPixel)) {
      engine::Rect box = set->box;
      if (command.outline && command.outline->effectColor.a > 0) {
        const float ring = static_cast<float>(OutlinePixels(*command.outline, set->unitsY));
        const float rx = ring / set->unitsX, ry = ring / set->unitsY;
        box = {box.xMin - rx, box.yMin - ry, box.xMax + rx, box.yMax + ry};
      }
      own = command.image ? engine::Rect{std::min(own.xMin, box.xMin), std::min(own.yMin, box.yMin),
                                         std::max(own.xMax, box.xMax), std::max(own.yMax, box.yMax)}
                          : box;
    }
  }
  // A picture painted turned ahead is copied unturned: its box keeps its size as it turns.
  std::optional<TurnedAhead> turned;
  if (command.image && !command.text) turned = TurnedOf(command, toPixel);
  const engine::Affine& map = turned ? turned->toPixel : toPixel;
  engine::Rect out{1e9f, 1e9f, -1e9f, -1e9f};
  for (engine::Vec2 uv : {engine::Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    const engine::Vec2 p = map.Apply(RectPoint(own, uv));
    out = {std::min(out.xMin, p.x), std::min(out.yMin, p.y), std::max(out.xMax, p.x),
           std::max(out.yMax, p.y)};
  }
  // Unturned pictures land on whole pixels as Copy rounds them; turned ones may touch one more.
  if (Straight(map)) {
    return {std::round(out.xMin), std::round(out.yMin), std::round(out.xMax), std::round(out.yMax)};
  }
  return {std::floor(out.xMin) - 1, std::floor(out.yMin) - 1, std::ceil(out.xMax) + 1,
          std::ceil(out.yMax) + 1};
}

bool Renderer::OpaqueBack(const std::vector<engine::ui::DrawCommand>& commands,
                          const engine::Affine& toPixels, const Viewport& viewport) {
  if (commands.empty() || !commands[0].image) return false;
  const engine::ui::DrawCommand& back = commands[0];
  const engine::Affine toPixel = toPixels * back.toCanvas;
  const engine::Image& image = *back.image;
  if (!Straight(toPixel) || image.color.a < 1 || image.fillMethod != engine::FillMethod::None) {
    return false;
  }
  const std::optional<Sprite> sprite = SpriteOf(back, toPixel, image.sprite);
  if (!sprite || !sprite->texture || !sprite->texture->opaque) return false;
  const engine::Rect box = Bounds(back, toPixel);
  return box.xMin <= static_cast<float>(viewport.x) && box.yMin <= static_cast<float>(viewport.y) &&
         box.xMax >= static_cast<float>(viewport.x + viewport.width) &&
         box.yMax >= static_cast<float>(viewport.y + viewport.height);
}

void Renderer::Used(TextureCache& cache, const std::string& key) {
  if (composing_) composing_->emplace_back(&cache, key);
}

// The layer shows its commands' textures without drawing them: they are kept in the caches as if
// drawn, and the keys of commands that left the layer are forgotten.
void Renderer::KeepLayerKeys(const std::vector<uint64_t>& signatures,
                             const std::vector<bool>& layered) {
  std::unordered_map<uint64_t, std::vector<std::pair<TextureCache*, std::string>>> kept;
  for (size_t i = 0; i < layered.size(); ++i) {
    if (!layered[i]) continue;
    const auto it = layerKeys_.find(signatures[i]);
    if (it == layerKeys_.end()) continue;
    for (const auto& [cache, key] : it->second) cache->Touch(key);
    kept.insert(layerKeys_.extract(it));
  }
  layerKeys_ = std::move(kept);
}

}  // namespace upmerge::render
