#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/render/FrameSignature.h"
#include "app/render/Geometry.h"
#include "app/render/Renderer.h"
#include "app/render/Sprites.h"
#include "engine/World.h"

// The renderer's use of the back layer: what each command covers, and which frames have one.
namespace upmerge::render {
namespace {

// The signature of a command hidden whole, the same in every frame whatever it draws.
constexpr uint64_t kHiddenSignature = 0x9e3779b97f4a7c15;

}  // namespace

Renderer::LayerInput Renderer::LayerInputOf(const std::vector<engine::ui::DrawCommand>& commands,
                                            const Viewport& viewport,
                                            const engine::Affine& toPixels) {
  LayerInput in;
  in.signatures.reserve(commands.size());
  in.bounds.reserve(commands.size());
  in.restless.reserve(commands.size());
  for (const engine::ui::DrawCommand& c : commands) {
    in.signatures.push_back(LayerSignature(c, toPixels * c.toCanvas));
    in.bounds.push_back(Bounds(c, toPixels * c.toCanvas));
    in.restless.push_back(c.image && TurnsAlways(c.image->sprite));
  }
  // A turning picture that one drawn later hides whole (the rays of a dialog under another)
  // shows nothing: to the layer it stands still, so that what lies over it may join the layer.
  const std::vector<bool> hidden = HiddenWhole(commands, in.bounds, in.restless, toPixels);
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!hidden[i]) continue;
    in.restless[i] = false;
    in.signatures[i] = kHiddenSignature;
  }
  in.opaque = OpaqueBack(commands, toPixels, viewport);
  return in;
}

std::function<void(const std::vector<bool>&)> Renderer::Composer(
    const engine::World& world, const std::vector<engine::ui::DrawCommand>& commands,
    const std::vector<uint64_t>& signatures, const Viewport& viewport, LayerKeys& keys) {
  const engine::Affine inLayer = CanvasToViewport(world, {0, 0, viewport.width, viewport.height});
  return [this, &commands, &signatures, &keys, inLayer](const std::vector<bool>& marks) {
    DrawPass(commands, marks, inLayer, &signatures, &keys);
  };
}

std::vector<bool> Renderer::ShowBackLayer(const engine::World& world,
                                          const std::vector<engine::ui::DrawCommand>& commands,
                                          const Viewport& viewport,
                                          const engine::Affine& toPixels) {
  const LayerInput in = LayerInputOf(commands, viewport, toPixels);
  const BackLayer::Frame frame{in.signatures, in.bounds, in.restless,
                               viewport,      toPixels,  in.opaque};
  std::vector<bool> layered =
      back_->Show(frame, Composer(world, commands, in.signatures, viewport, layerKeys_));
  KeepLayerKeys(in.signatures, layered);
  for (const auto& [signature, keys] : layerAhead_.keys) {
    for (const auto& [cache, key] : keys) cache->Touch(key);
  }
  return layered;
}

bool Renderer::ComposeAhead(const engine::World& screen, const std::string& scene,
                            const Viewport& viewport, double ms) {
  if (!back_ || resizing_) return !back_;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto left = [&] {
    return ms - std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  LayerAhead& ahead = layerAhead_;
  if (ahead.scene != scene || !(ahead.view == viewport) || ahead.look != look_ ||
      (!ahead.done && ahead.screen != &screen)) {
    // The layer that the last screen's first frame took in showed the screen before: its
    // texture serves again, as a fresh one of a phone's size costs milliseconds to make.
    if (spare_) spare_->Forget();
    ahead = {};
    ahead.layer = spare_ ? std::move(spare_) : std::make_unique<BackLayer>(renderer_);
    ahead.scene = scene;
    ahead.view = viewport;
    ahead.look = look_;
    ahead.screen = &screen;
    ahead.sprites = SpritesOf(screen, viewport, screen.AllObjects(), false);
    ahead.commands = engine::ui::BuildDrawList(screen);
    // A fresh texture for it is made by a call of its own, which starts a frame's painting.
    if (ahead.layer->MakeTexture(viewport)) return false;
  }
  if (ahead.done) return true;
  if (!PrepareLayerAhead(viewport, left)) return false;
  const LayerInput& in = *ahead.input;
  const BackLayer::Frame frame{
      in.signatures, in.bounds, in.restless, viewport, CanvasToViewport(screen, viewport),
      in.opaque};
  const auto compose = Composer(screen, ahead.commands, in.signatures, viewport, ahead.keys);
  ahead.done = ahead.layer->ComposeAhead(frame, compose, [&] { return left() > 0; });
  if (ahead.done) {
    // Composed, it no longer needs the screen, which may go.
    ahead.screen = nullptr;
    ahead.sprites.clear();
    ahead.commands.clear();
    ahead.input.reset();
  }
  return ahead.done;
}

// What it draws is painted first, a little at a time, as painting ahead does, and its texts set,
// a glyph or an outline at a time.
bool Renderer::PrepareLayerAhead(const Viewport& viewport, const std::function<double()>& left) {
  LayerAhead& ahead = layerAhead_;
  for (; ahead.nextSprite < ahead.sprites.size(); ++ahead.nextSprite) {
    if (left() <= 0 || !Prepaint(ahead.sprites[ahead.nextSprite], left())) return false;
  }
  while (ahead.nextText < ahead.commands.size()) {
    if (left() <= 0) return false;
    const engine::ui::DrawCommand& c = ahead.commands[ahead.nextText];
    if (!c.text || !PrepaintText(*ahead.screen, c, viewport, left())) ++ahead.nextText;
  }
  if (!ahead.input) {
    ahead.input = LayerInputOf(ahead.commands, viewport, CanvasToViewport(*ahead.screen, viewport));
  }
  return true;
}

// The first frame of a screen composed ahead finds its layer ready; one left half-composed is
// given up, as the screen it was composed from goes.
void Renderer::TakeLayerAhead(const engine::World& world) {
  const std::string& scene = world.SceneName();
  if (back_ && scene != lastScene_) {
    if (layerAhead_.done && scene == layerAhead_.scene) {
      spare_ = std::move(back_);
      back_ = std::move(layerAhead_.layer);
      layerKeys_ = std::move(layerAhead_.keys);
      layerAhead_ = {};
    } else if (!layerAhead_.done) {
      if (layerAhead_.layer) spare_ = std::move(layerAhead_.layer);
      layerAhead_ = {};
    }
  }
  lastScene_ = scene;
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
