#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/render/Letterbox.h"
#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace upmerge::render {

// What of a frame has not changed since the frame before, composed once into a texture of the
// view's size and then copied in one go while it stays the same: the background, the board and
// every block that lies still while others move. A software renderer fills every pixel of every
// picture itself, so this saves most of a busy frame.
//
// The layer holds the commands that were unchanged when it was composed, less those that lie
// over a command left out before them in the frame's order; the others are drawn over the copy,
// in their order. So the copy and the commands drawn over it show exactly what drawing the whole
// frame in order would. Only a frame whose first command is an opaque picture of the whole view
// (the screen's background) gets a layer, so that the layer has no see-through pixels.
//
// When the commands it should hold change, the layer is drawn again only where they change: in
// the boxes of the commands that leave it and of those that join it (a moved block's old and new
// place, a merged cell, a banner's box), each box drawn with every command held that touches
// it, in order, clipped to the box. Elsewhere the commands held before and now are the same, in
// the same order, so the layer shows there what it showed. A command that joins with nothing it
// keeps drawn over it (a dialog opened over the board, blocks put on the board) is drawn over it
// as it stands. What changes under much that stands still (a floating title under a dialog) is
// held too, the layer drawn again around it in each frame, and a dialog that opens as something
// beneath it changes joins at once. A frame with nothing of the frame before under the rest (a
// screen's first) goes into the layer whole. Either way, what never stands still (a picture
// that turns in every frame) and what lies over it stay out: the next frame would have to draw
// the layer again beneath them.
class BackLayer {
 public:
  // One frame's commands: their signatures and the boxes (output pixels) they draw in.
  struct Frame {
    const std::vector<uint64_t>& signatures;
    const std::vector<engine::Rect>& bounds;
    const std::vector<bool>& restless;  // commands that change in every frame
    Viewport view;
    engine::Affine toPixels;  // canvas units to the view's pixels
    bool opaqueBack = false;
  };

  explicit BackLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~BackLayer();
  BackLayer(const BackLayer&) = delete;
  BackLayer& operator=(const BackLayer&) = delete;

  // Copies the layer into the view and returns, for each command, whether the layer shows it
  // (none when there is no layer). When the layer must be composed anew, `compose(layered)` is
  // first called with the layer as the target: it draws the commands marked in `layered`, in
  // order, as if the view began at the origin.
  std::vector<bool> Show(const Frame& frame,
                         const std::function<void(const std::vector<bool>& layered)>& compose);
  // Forgets what it holds and what it has shown, as a new layer, but keeps its texture.
  void Forget();
  // How many of the layer's pixels the last Show drew (0: the layer was copied as it stood).
  int64_t PixelsDrawn() const { return drawn_; }
  // Makes its texture for `view` unless it has one of that size, ahead of composing into it: a
  // fresh texture takes milliseconds to make. Whether it had to make one.
  bool MakeTexture(const Viewport& view);
  // Composes the layer that `frame` would get as a screen's first, ahead of its showing, a
  // command at a time while `goOn()` says so (at least one); whether it is whole. It then stands
  // as if `frame` had been shown last: the screen's real first frame draws it again only where
  // they differ.
  bool ComposeAhead(const Frame& frame,
                    const std::function<void(const std::vector<bool>&)>& compose,
                    const std::function<bool()>& goOn);

 private:
  // Whether the layer still shows its commands in `frame`, and which ones those are.
  bool StillValid(const Frame& frame, std::vector<bool>& layered) const;
  // Leaves out of `settled` what changed in the frame before too, as what the frame before
  // had of the one before it is `lastSame_` (the frames' commands taken as matching one for one,
  // which they must be as many of): whether the layer keeps its first command.
  bool Stepped(const Frame& frame, const std::vector<bool>& same, std::vector<bool>& settled) const;
  bool Compose(const Frame& frame, const std::vector<bool>& layered,
               const std::function<void(const std::vector<bool>&)>& compose);
  // Makes the texture of the view's size unless it has it; whether it has it.
  bool Target(const Viewport& view);
  // Notes the commands marked in `layered` as those the layer holds.
  void Hold(const Frame& frame, const std::vector<bool>& layered);
  // Draws into the layer, as the current target, the boxes where `layered` differs from what
  // it holds, or all of it when it holds nothing.
  void Redraw(const Frame& frame, const std::vector<bool>& layered,
              const std::function<void(const std::vector<bool>&)>& compose);
  // Draws again, in each of `boxes` (the layer's pixels), the commands marked in `marks` that
  // touch it, in order, clipped to it.
  void DrawBoxes(const Frame& frame, const std::vector<engine::Rect>& boxes,
                 const std::vector<bool>& marks,
                 const std::function<void(const std::vector<bool>&)>& compose);
  void Release();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint64_t> layer_;            // the signatures of the commands in the layer, in order
  std::vector<engine::Rect> layerBounds_;  // their boxes, in the layer's pixels
  int64_t drawn_ = 0;
  Viewport lastView_;
  engine::Affine lastMap_;
  std::vector<uint64_t> last_;  // the previous frame's signatures
  std::vector<bool> lastSame_;  // which of them the frame before it had too
  size_t aheadNext_ = 0;        // the next command that ComposeAhead draws
};

}  // namespace upmerge::render
