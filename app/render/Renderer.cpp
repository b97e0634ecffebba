#include "app/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/Font.h"
#include "app/render/Geometry.h"
#include "app/render/SpriteSurface.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"

namespace upmerge::render {
namespace {

constexpr int kIdleFrames = 240;

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::string TextKey(const std::string& text, const TextStyle& s) {
  return std::to_string(s.pixelSize) + '|' + (s.bold ? 'b' : 'n') + '|' +
         std::to_string(s.outline) + '|' + std::to_string(s.wrapWidth) + '|' +
         std::to_string(static_cast<int>(s.align)) + '|' + text;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Font* font)
    : renderer_(renderer),
      font_(font),
      sprites_(renderer, kIdleFrames),
      texts_(renderer, kIdleFrames) {}

void Renderer::Draw(const engine::World& world, const Viewport& viewport) {
  Draw(world, engine::ui::BuildDrawList(world), viewport);
}

void Renderer::Draw(const engine::World& world,
                    const std::vector<engine::ui::DrawCommand>& commands,
                    const Viewport& viewport) {
  const SDL_Rect clip{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const engine::Affine toPixels = CanvasToViewport(world, viewport);
  for (const engine::ui::DrawCommand& command : commands) {
    const engine::Affine toPixel = toPixels * command.toCanvas;
    if (command.image) DrawImage(command, toPixel);
    if (command.text) DrawText(command, toPixel);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.EndFrame();
  texts_.EndFrame();
}

void Renderer::DrawImage(const engine::ui::DrawCommand& command, const engine::Affine& toPixel) {
  const engine::Image& image = *command.image;
  const PixelSize size = SpriteSizeFor(command, toPixel);
  if (size.width == 0 || image.color.a <= 0) return;
  SDL_Texture* texture = nullptr;
  if (!image.sprite.empty()) {
    const std::string key =
        image.sprite + '@' + std::to_string(size.width) + 'x' + std::to_string(size.height);
    texture =
        sprites_.Get(key, [&] { return DrawSprite(image.sprite, size.width, size.height, font_); })
            .texture;
    if (!texture) return;
  }
  DrawMapped(texture, command.rect, toPixel, image.color,
             FillTriangles(image.fillMethod, image.fillAmount));
}

void Renderer::DrawText(const engine::ui::DrawCommand& command, const engine::Affine& toPixel) {
  const engine::Text& text = *command.text;
  const float sx = ScaleX(toPixel), sy = ScaleY(toPixel);
  TextStyle style{static_cast<int>(std::lround(text.fontSize * sy)), text.bold, 0,
                  std::max(0, static_cast<int>(command.rect.Width() * sx)), text.alignment};
  if (!font_ || text.text.empty() || style.pixelSize < 1 || sx <= 0 || sy <= 0) return;
  const CachedTexture& glyphs =
      texts_.Get(TextKey(text.text, style), [&] { return font_->Render(text.text, style); });
  if (!glyphs.texture) return;
  const engine::Rect box = TextBox(command.rect, static_cast<float>(glyphs.width) / sx,
                                   static_cast<float>(glyphs.height) / sy, text.alignment);
  const std::vector<engine::Vec2> quad = FillTriangles(engine::FillMethod::None, 1);
  if (const engine::Outline* outline = command.outline; outline && outline->effectColor.a > 0) {
    style.outline = std::max(1, static_cast<int>(std::lround(outline->effectDistance * sy)));
    style.wrapWidth += style.wrapWidth > 0 ? 2 * style.outline : 0;
    const CachedTexture& ring =
        texts_.Get(TextKey(text.text, style), [&] { return font_->Render(text.text, style); });
    if (ring.texture) {
      const float cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
      const float hw = static_cast<float>(ring.width) / sx / 2;
      const float hh = static_cast<float>(ring.height) / sy / 2;
      engine::Color colour = outline->effectColor;
      colour.a *= text.color.a;  // the outline fades with its text
      DrawMapped(ring.texture, {cx - hw, cy - hh, cx + hw, cy + hh}, toPixel, colour, quad);
    }
  }
  DrawMapped(glyphs.texture, box, toPixel, text.color, quad);
}

void Renderer::DrawMapped(SDL_Texture* texture, const engine::Rect& rect,
                          const engine::Affine& toPixel, engine::Color colour,
                          const std::vector<engine::Vec2>& uvTriangles) {
  if (uvTriangles.empty()) return;
  // Unturned maps land on whole pixels, so text and sprites drawn at their own size stay sharp.
  const bool axisAligned = toPixel.b == 0 && toPixel.c == 0;
  const SDL_Color tint{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(uvTriangles.size());
  for (engine::Vec2 uv : uvTriangles) {
    engine::Vec2 p = toPixel.Apply(RectPoint(rect, uv));
    if (axisAligned) p = {std::round(p.x), std::round(p.y)};
    vertices.push_back({{p.x, p.y}, tint, {uv.x, uv.y}});
  }
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
}

}  // namespace upmerge::render
