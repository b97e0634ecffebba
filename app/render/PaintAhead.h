#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/render/Letterbox.h"
#include "app/render/Look.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Widgets.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace upmerge::render {

// A sprite at the pixel size it is drawn at.
struct SpriteRequest {
  std::string sprite;
  int width = 0;
  int height = 0;
  bool operator==(const SpriteRequest&) const = default;
};

// The key under which the renderers keep a sprite painted at a size in a look.
std::string SpriteKey(const std::string& sprite, int width, int height, const Look& look);

// The sprites that `objects` of `world` draw while shown (hidden ones too with `hiddenToo`), at
// their sizes in `viewport`, each once. A block face stands for the faces of a usual game, on a
// block shown or hidden: a hidden one shows up later with a value.
std::vector<SpriteRequest> SpritesOf(const engine::World& world, const Viewport& viewport,
                                     const std::vector<engine::GameObject*>& objects,
                                     bool hiddenToo);

// The command that draws the text of `obj` where it stands, if it has one to show.
std::optional<engine::ui::DrawCommand> TextCommandOf(const engine::World& world,
                                                     engine::GameObject* obj);

// The block values whose texts are set ahead: 2 to 131072, those of a usual game, as the faces.
inline constexpr int kBlockValuesAhead = 17;
// The `k`th of them, as a block shows it.
std::string BlockValueAhead(int k);

class NextScreens;

// Paints sprites before their first use, so that the first frames of a screen or a dialog need
// not stop to paint them: from the loading screen on, the next screens' (their dialogs too), a
// few a frame, then their texts; later, in frames that stand still, those of the screen shown.
class PaintAhead {
 public:
  // A quarter of a frame at 60 Hz: what a page's task may take beside the frame's own.
  static constexpr double kFrameMs = 4;
  // A window's loading frame in all, its own drawing and its painting: with its tick and the
  // overrun of a band it stays within half a frame at a phone's size, and the next screens are
  // still mostly painted before the loading screen ends.
  static constexpr double kWindowFrameMs = 7;
  // The menu's first frames cost more than the loading screen's: with this beside them, they
  // stay within half a frame at a phone's size.
  static constexpr double kWindowOpeningMs = 3;
  // `frameMs`: how long a frame of the loading screen takes, its own drawing (Frame's `drawnMs`)
  // and its painting of the next screens; `openingMs`: how long a frame after it paints.
  explicit PaintAhead(double frameMs = kFrameMs, double openingMs = kFrameMs);
  ~PaintAhead();
  PaintAhead(const PaintAhead&) = delete;
  PaintAhead& operator=(const PaintAhead&) = delete;
  // Paints a sprite for about `ms` milliseconds (a large one in bands over several calls);
  // whether it is painted whole. Not: it has spent the time, or it waits for a later call.
  using Paint = std::function<bool(const SpriteRequest&, double ms)>;
  // Sets a part of a text ahead of its first use (its glyphs, then its outline) for about `ms`
  // milliseconds; whether it set one: a text is set again until it sets none.
  using SetText = std::function<bool(const engine::ui::DrawCommand&, double ms)>;
  // Composes for about `ms` milliseconds the first frame of the screen named `scene`, drawn as
  // `screen` (built inert) draws it; whether it is composed.
  using Compose =
      std::function<bool(const engine::World& screen, const std::string& scene, double ms)>;
  // Call once a frame, after drawing it: while `world` shows the loading screen, and on the menu
  // after it until they are all painted, paints the next screens' sprites through `paint` for
  // about a quarter of a 60 Hz frame (past the menu, still frames paint what is left).
  // Then, through `setText` if given, their texts (the block values too).
  // Through `compose`, if given, the loading screen's frames first compose the menu's first
  // frame, and the menu's frames, in each visit, the game screen's first, before they paint
  // what is left (after the next screens are all painted, for a little over a millisecond a
  // frame).
  // `drawnMs`: how long the frame's own drawing took, which a loading frame paints less for.
  void Frame(const engine::World& world, const Viewport& viewport, const Paint& paint,
             const SetText& setText = nullptr, const Compose& compose = nullptr,
             double drawnMs = 0);
  // Call after a frame that stood still (nothing in it changed): unless that frame composed
  // ahead, which is all it paints, past the menu, paints what is
  // left of the next screens first; then sprites of what the screen shown may show, its hidden
  // dialogs included, through `paint`, for a little over a millisecond at a phone's size, longer in
  // a larger view (at least a band); once they are all painted, sets the hidden texts through
  // `setText`, if given, and paints again, in turn, those the cache has dropped since.
  void Idle(const engine::World& world, const Viewport& viewport, const Paint& paint,
            const SetText& setText = nullptr);
  // How much is still to do: the sprites and the next screens' texts left, and one more while
  // the next screens are still being built or painted.
  size_t Left() const {
    return pending_.size() - next_ + texts_.size() - nextText_ + (nextScreens_ ? 1 : 0);
  }

 private:
  // Lists `list()` as what is to paint unless it was listed for this screen and view.
  void List(const engine::World& world, const Viewport& viewport,
            const std::function<std::vector<SpriteRequest>()>& list);
  bool Listed(const engine::World& world, const Viewport& viewport) const;
  void EndNextScreens();
  // Paints the next screens' sprites left, then sets their texts, for about `ms` milliseconds:
  // the menu's dialogs, which it may open at once, are finished, texts too, before the game
  // screen's.
  void PaintNextScreens(double ms, const Paint& paint, const SetText& setText);
  // Sets the next screens' texts up to the `end`th for about `ms` milliseconds.
  void SetTexts(double ms, const SetText& setText, size_t end);
  // Composes ahead, for about `ms` milliseconds, a part of the first frame of the screen that
  // the one shown opens; whether it had any to compose.
  bool ComposeNext(const engine::World& world, const Viewport& viewport, const Compose& compose,
                   double ms);
  void SetHiddenTexts(const engine::World& world, const SetText& setText, double ms);
  // The text of a hidden label without words yet, with those its word item writes when it shows.
  std::optional<engine::ui::DrawCommand> WordsToCome(const engine::World& world,
                                                     engine::GameObject* obj);
  // Sets the value texts that the hidden block piece whose value label is `obj` may show;
  // whether it set one.
  bool SetValuesToCome(const engine::World& world, engine::GameObject* obj, const SetText& setText,
                       double ms);
  // The command that draws `text`, the label of `obj`, with `words` instead of its own.
  engine::ui::DrawCommand Saying(const engine::World& world, engine::GameObject* obj,
                                 const engine::Text& text, std::string words);
  // Paints what is listed, up to the `end`th, for about `ms` milliseconds, at least a band of
  // one sprite.
  void PaintFor(double ms, const Paint& paint, size_t end);
  // Passes a few of the list to `paint` for about `ms` milliseconds.
  void Repaint(double ms, const Paint& paint);

  std::unique_ptr<NextScreens> nextScreens_;    // while the list is theirs
  bool menuComposed_ = false;                   // the menu's first frame, from the loading screen
  std::vector<engine::ui::DrawCommand> texts_;  // their texts, set after their sprites
  engine::Text words_;                          // a label's words to come, while set
  size_t nextText_ = 0;
  size_t menuTexts_ = 0;  // how many of the texts are those shown first and the menu's dialogs'
  double frameMs_;
  double openingMs_;
  std::vector<SpriteRequest> pending_;
  size_t next_ = 0;
  size_t shownFirst_ = 0;   // how many of the next screens' sprites they show as they open
  size_t menuSprites_ = 0;  // how many are those and the menu's dialogs'
  size_t recheck_ = 0;      // the next of the list that a still frame looks at again
  bool listed_ = false;
  std::unique_ptr<engine::World> composing_;  // the screen being composed ahead
  bool composed_ = false;                     // in this visit of the screen shown
  bool composingNow_ = false;                 // in the last frame, past the next screens
  std::string composeScene_;                  // the screen shown, and its view, when composing
  Viewport composeView_;
  std::string scene_;
  Viewport view_;
};

// Paints `list` from `next` on through `paint` for about `ms` milliseconds, at least a band of
// one sprite; a sprite starts only in the first half of the time, as its first band (its texture,
// its texts) may cost more than its pixels, and one that `paint` does not finish ends it. Moves
// `next` past those painted whole; whether all are.
bool PaintInTurn(std::span<const SpriteRequest> list, size_t& next, double ms,
                 const PaintAhead::Paint& paint);

}  // namespace upmerge::render
