#pragma once

#include "app/render/Letterbox.h"
#include "app/render/TextureCache.h"
#include "engine/Math.h"
#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class World;
}

namespace upmerge::render {

class Font;

// Draws a world's frame onto an SDL renderer, a window's or a software one on a surface: the
// same code for both, so a screenshot shows what the window shows. Sprite and text textures
// are cached by their inputs and dropped when unused for a few seconds of frames.
class Renderer {
 public:
  // `font` may be null: texts are then not drawn.
  Renderer(SDL_Renderer* renderer, Font* font);

  // Draws the world's draw list into `viewport` (output pixels), which shows the world's
  // screen; nothing outside the viewport is touched. The caller clears and presents.
  void Draw(const engine::World& world, const Viewport& viewport);
  // The same with a draw list the caller has built for this frame.
  void Draw(const engine::World& world, const std::vector<engine::ui::DrawCommand>& commands,
            const Viewport& viewport);

 private:
  void DrawImage(const engine::ui::DrawCommand& command, const engine::Affine& toPixel);
  void DrawText(const engine::ui::DrawCommand& command, const engine::Affine& toPixel);
  // Draws the texture mapped onto `rect` (own units) through `toPixel`, `uvTriangles` of it.
  void DrawMapped(SDL_Texture* texture, const engine::Rect& rect, const engine::Affine& toPixel,
                  engine::Color colour, const std::vector<engine::Vec2>& uvTriangles);

  SDL_Renderer* renderer_;
  Font* font_;
  TextureCache sprites_;
  TextureCache texts_;
};

}  // namespace upmerge::render
