#pragma once

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/render/BackLayer.h"
#include "app/render/BandedPaint.h"
#include "app/render/Letterbox.h"
#include "app/render/Lettering.h"
#include "app/render/Look.h"
#include "app/render/PaintAhead.h"
#include "app/render/Sprites.h"
#include "app/render/TextureCache.h"
#include "engine/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Widgets.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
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
  // How pictures reach the output. `Fast` copies every unturned picture (with a straight fill
  // or none) as a rectangle and, on a software renderer, composes the still back of a frame
  // once (BackLayer). `Triangles` maps every picture through triangles: the plain way, kept as
  // the baseline of the benchmarks and the reference that the fast way is tested against.
  enum class Path { Fast, Triangles };

  // `font` may be null: texts are then not drawn.
  Renderer(SDL_Renderer* renderer, Font* font, Path path = Path::Fast);

  // Draws the world's draw list into `viewport` (output pixels), which shows the world's
  // screen; nothing outside the viewport is touched. The caller clears and presents.
  void Draw(const engine::World& world, const Viewport& viewport);
  // The same with a draw list the caller has built for this frame.
  void Draw(const engine::World& world, const std::vector<engine::ui::DrawCommand>& commands,
            const Viewport& viewport);
  // A whole window's frame: the letterbox, the world's frame in the window's view, and over it
  // the simulated phone's notch and home bar when the window has them. The caller presents.
  void DrawWindow(const engine::World& world, const std::vector<engine::ui::DrawCommand>& commands,
                  const WindowView& window);
  // Paints a sprite ahead of its first use for about `ms` milliseconds (PaintAhead), a large one
  // in bands over several calls; kept until a frame draws it, and one painted before is kept as
  // if drawn. Whether it is painted (not: the time is spent, or it waits for a later call).
  bool Prepaint(const SpriteRequest& request, double ms);
  // Sets a text command's glyphs, or once they are set its outline's, ahead of their first use in
  // `world` shown in `viewport`, loading their glyphs first for about `ms` milliseconds a call;
  // kept until a frame draws them. Whether it had something to do: call again until it has none.
  bool PrepaintText(const engine::World& world, const engine::ui::DrawCommand& command,
                    const Viewport& viewport, double ms);
  // Composes ahead, for about `ms` milliseconds, the back layer of the first frame of the
  // screen `scene` as `screen` (that screen built inert, of the same size) draws it in
  // `viewport`, painting first what it lacks; kept until that screen next shows, whose first
  // frame then draws the layer again only where it differs. Whether it is composed (at once
  // when there is no back layer).
  bool ComposeAhead(const engine::World& screen, const std::string& scene, const Viewport& viewport,
                    double ms);
  // How many commands of the last frame were shown through the composed back layer.
  size_t LayeredCommands() const { return layered_; }
  // Whether the last frame was copied whole from the back layer as it stood.
  bool StoodStill() const { return still_; }
  // How many pixels of the back layer the last frame drew again (0: none, or no layer).
  int64_t LayerPixelsDrawn() const { return back_ ? back_->PixelsDrawn() : 0; }
  // How many sprites the last frame had to paint.
  size_t SpritesPaintedLastFrame() const { return sprites_.MadeLastFrame(); }
  // How many texts (glyphs or outlines) the last frame had to set.
  size_t TextsSetLastFrame() const { return texts_.MadeLastFrame(); }

 private:
  struct Sprite {
    std::string key;
    const CachedTexture* texture = nullptr;
  };
  // A text as it is set: its style, its glyphs and where they sit in the command's own units.
  struct SetText {
    TextStyle style;
    SDL_Color tint{255, 255, 255, 255};  // the colour its glyphs are set in
    std::string key;
    const CachedTexture* glyphs = nullptr;
    engine::Rect box;
    float unitsX = 0, unitsY = 0;  // the glyphs' pixels per own unit
  };
  // The textures of the commands in a back layer, by their signatures.
  using Keys = std::vector<std::pair<TextureCache*, std::string>>;
  using LayerKeys = std::unordered_map<uint64_t, Keys>;
  // A frame's commands as the back layer sees them.
  struct LayerInput {
    std::vector<uint64_t> signatures;
    std::vector<engine::Rect> bounds;
    std::vector<bool> restless;
    bool opaque = false;
  };
  // A back layer composed ahead for the first frame of a screen, and while it is composed what
  // that frame draws, listed once: its sprites to paint, its commands and their texts to set.
  struct LayerAhead {
    std::unique_ptr<BackLayer> layer;
    std::string scene;
    Viewport view;
    Look look;
    LayerKeys keys;
    bool done = false;
    const engine::World* screen = nullptr;
    std::vector<SpriteRequest> sprites;
    size_t nextSprite = 0;
    std::vector<engine::ui::DrawCommand> commands;
    size_t nextText = 0;
    std::optional<LayerInput> input;  // once its texts are set
  };
  LayerInput LayerInputOf(const std::vector<engine::ui::DrawCommand>& commands,
                          const Viewport& viewport, const engine::Affine& toPixels);
  // Draws the commands marked into the layer being composed, noting in `keys` the textures
  // each uses.
  std::function<void(const std::vector<bool>&)> Composer(
      const engine::World& world, const std::vector<engine::ui::DrawCommand>& commands,
      const std::vector<uint64_t>& signatures, const Viewport& viewport, LayerKeys& keys);
  // Paints, then sets, while `left()` milliseconds are left, what the layer composed ahead
  // draws; whether all is painted and set.
  bool PrepareLayerAhead(const Viewport& viewport, const std::function<double()>& left);
  void TakeLayerAhead(const engine::World& world);
  std::vector<bool> ShowBackLayer(const engine::World& world,
                                  const std::vector<engine::ui::DrawCommand>& commands,
                                  const Viewport& viewport, const engine::Affine& toPixels);
  // An opaque picture of a frame, by its place in the frame's order, and the pixels it covers.
  struct Cover {
    size_t at;
    SDL_Rect box;
  };
  // The sprites that the covers' search found, by the commands' places, go to `found` if given.
  std::vector<Cover> CoversOf(const std::vector<engine::ui::DrawCommand>& commands,
                              const std::vector<bool>& marks, const engine::Affine& toPixels,
                              std::vector<std::optional<Sprite>>* found = nullptr);
  // Which of the commands marked in `asked` (their boxes `bounds`) a picture drawn later hides
  // whole.
  std::vector<bool> HiddenWhole(const std::vector<engine::ui::DrawCommand>& commands,
                                const std::vector<engine::Rect>& bounds,
                                const std::vector<bool>& asked, const engine::Affine& toPixels);
  // Draws the commands marked in `marks`, in order, through `toPixels`, noting in `keys` the
  // textures each uses under its signature when they are given (a layer's composing). What the
  // opaque middle of a picture drawn later in the pass covers is not drawn (Cover.h).
  void DrawPass(const std::vector<engine::ui::DrawCommand>& commands,
                const std::vector<bool>& marks, const engine::Affine& toPixels,
                const std::vector<uint64_t>* signatures = nullptr, LayerKeys* keys = nullptr);
  // The output pixels that an image command covers fully, when it has an opaque middle copied
  // unscaled; the sprite it looked up goes to `found`.
  std::optional<SDL_Rect> CoverOf(const engine::ui::DrawCommand& command,
                                  const engine::Affine& toPixel, std::optional<Sprite>& found);
  // `sprite`: the image's sprite when it has been looked up in this pass already.
  void DrawCommand(const engine::ui::DrawCommand& command, const engine::Affine& toPixels,
                   const Sprite* sprite = nullptr);
  void DrawNotch(const Viewport& view);
  // The box (output pixels) that a command draws in, a little wider.
  engine::Rect Bounds(const engine::ui::DrawCommand& command, const engine::Affine& toPixel);
  // Paints a sprite, timing it, and notes the size it was painted at last.
  SDL_Surface* Paint(const SpriteRequest& request, const std::string& key);
  // The texture of an image command (null texture: a plain colour; nothing: nothing to draw).
  // The texture of sprite `name` drawn as `command` through `toPixel`.
  std::optional<Sprite> SpriteOf(const engine::ui::DrawCommand& command,
                                 const engine::Affine& toPixel, const std::string& name);
  // A text's style and key, its glyphs not yet set.
  std::optional<SetText> StyleOf(const engine::ui::DrawCommand& command,
                                 const engine::Affine& toPixel) const;
  std::optional<SetText> TextOf(const engine::ui::DrawCommand& command,
                                const engine::Affine& toPixel);
  // Whether the first command is an opaque picture that covers the whole viewport.
  bool OpaqueBack(const std::vector<engine::ui::DrawCommand>& commands,
                  const engine::Affine& toPixels, const Viewport& viewport);
  // The painting turned ahead that an image command is copied from, if it has one.
  std::optional<TurnedAhead> TurnedOf(const engine::ui::DrawCommand& command,
                                      const engine::Affine& toPixel) const;
  void DrawImage(const engine::ui::DrawCommand& command, const engine::Affine& toPixel,
                 const Sprite* sprite);
  void DrawText(const engine::ui::DrawCommand& command, const engine::Affine& toPixel);
  // Draws the part `fill` shows of the texture mapped onto `rect` (own units) through `toPixel`;
  // `key` is the texture's in its cache.
  void DrawMapped(const CachedTexture* texture, const std::string& key, const engine::Rect& rect,
                  const engine::Affine& toPixel, engine::Color colour, engine::FillMethod fill,
                  float amount);
  // Whether a command is drawn from copies turned once (DrawTurned), its pixels then placed by
  // its translation rounded to whole pixels.
  bool PlacedInWholePixels(const engine::ui::DrawCommand& command,
                           const engine::Affine& toPixel) const;
  // The signature of a command to the back layer: equal for commands that draw the same pixels.
  uint64_t LayerSignature(const engine::ui::DrawCommand& command,
                          const engine::Affine& toPixel) const;
  // Draws a whole texture turned by `toPixel` from a copy turned once at that turn and size
  // (RendererTurned.cpp); whether it could.
  bool DrawTurned(const CachedTexture& texture, const std::string& key, const engine::Rect& rect,
                  const engine::Affine& toPixel, engine::Color colour);
  // The texture mapped onto `rect` through `turn` (a map without a place) into a new texture,
  // `box` being where that lands.
  CachedTexture MapTurned(const CachedTexture& texture, const engine::Rect& rect,
                          const engine::Affine& turn, const SDL_Rect& box);
  // The same as one copied rectangle: `box` is the part of the texture shown.
  void Copy(const CachedTexture* texture, const engine::Rect& rect, const engine::Affine& toPixel,
            engine::Color colour, const engine::Rect& box);
  // Where Copy puts the part `box` of a picture mapped onto `rect`, in whole pixels.
  static SDL_Rect CopyTarget(const engine::Rect& rect, const engine::Affine& toPixel,
                             const engine::Rect& box);
  // Whether a copy of `src` onto `dst` may go unscaled; if so they are made the same size.
  static bool Unscaled(SDL_Rect& src, SDL_Rect& dst);
  // Copies the part of `dst` that `piece` is from the same place in `src`.
  void CopyPiece(const CachedTexture& texture, SDL_BlendMode blend, const SDL_Rect& piece,
                 const SDL_Rect& src, const SDL_Rect& dst);
  void FillSeeThrough(const SDL_Rect& dst, SDL_Color colour);
  void Triangles(const CachedTexture* texture, const engine::Rect& rect,
                 const engine::Affine& toPixel, engine::Color colour,
                 const std::vector<engine::Vec2>& uvTriangles);
  // The key of a texture a command used, kept while the back layer shows that command.
  void Used(TextureCache& cache, const std::string& key);
  void KeepLayerKeys(const std::vector<uint64_t>& signatures, const std::vector<bool>& layered);

  SDL_Renderer* renderer_;
  Font* font_;
  Path path_;
  TextureCache sprites_;
  TextureCache texts_;
  TextureCache fills_;               // bands of see-through colours (FillSeeThrough)
  TextureCache turned_;              // pictures turned once (DrawTurned)
  BandedPaint ahead_;                // the sprite being painted ahead
  TextureBands bands_;               // its texture, filled band by band
  std::unique_ptr<BackLayer> back_;  // software renderers only
  Look look_;                        // the look of the frame being drawn
  size_t layered_ = 0;
  bool still_ = false;
  double paintedMs_ = 0;       // the frame's painting so far
  bool paintedAhead_ = false;  // since the last frame drawn
  bool standIns_ = false;      // the frame drew a sprite from another size
  bool resizing_ = false;      // since the view resized, until a frame needs no stand-in
  bool drawn_ = false;
  // While a pass draws a command: the cover of a later one over much of it, left out of it, or
  // whether one covers all of it (its textures are then kept as if drawn).
  std::optional<SDL_Rect> hole_;
  bool covered_ = false;
  Viewport lastView_;
  std::unordered_map<std::string, std::string> lastSize_;  // sprite: key of its last painting
  // The textures of the commands in the back layer; while one is drawn into a layer, its list.
  LayerKeys layerKeys_;
  Keys* composing_ = nullptr;
  LayerAhead layerAhead_;
  std::unique_ptr<BackLayer> spare_;  // a layer no longer shown, whose texture serves again
  std::string lastScene_;             // the screen of the last frame drawn
};

}  // namespace upmerge::render
