#include "app/render/PaintAhead.h"

#include <algorithm>
#include <chrono>

#include "app/render/Geometry.h"
#include "app/render/NextScreens.h"
#include "app/render/Sprites.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "game/board/BlockItem.h"
#include "game/config/CommonFuncWords.h"
#include "game/config/UIWordItem.h"
#include "game/profile/UserManager.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"
#include "scenes/SpriteNames.h"

namespace upmerge::render {
namespace {

// A still frame's, at a phone's size (750x1334): it draws in well under a millisecond itself, and
// with this stays within two. A frame of more pixels costs more, and so do its sprites: the
// time grows with the view's pixels, up to twice as long.
constexpr double kIdleBudgetMs = 1.25;
constexpr double kPhonePixels = 750.0 * 1334.0;
constexpr double kMostIdleScale = 2;
// A sprite's first band makes its texture and writes its texts, which may cost more than its
// pixels: a new sprite starts only in the first half of the time.
constexpr double kStartShare = 0.5;
// The least share of a loading frame's time that its painting takes, however long its own
// drawing took.
constexpr double kLeastShare = 0.25;
// Sprites painted ahead that a still frame looks at again, in turn, once all are painted.
constexpr size_t kRecheckedPerFrame = 32;

// Block faces painted ahead: the values 2 to 131072, those of a usual game.
constexpr int kFacesAhead = 17;

// Whether a sprite is of the family of `first`, all named alike but for their number.
bool InFamily(const std::string& sprite, const std::string& first) {
  const std::string family = first.substr(0, first.rfind('/') + 1);
  return sprite.compare(0, family.size(), family) == 0;
}

bool IsBlockFace(const std::string& sprite) {
  return InFamily(sprite, sprites::BlockFace(0));
}

double IdleBudgetMs(const Viewport& view) {
  const double pixels = static_cast<double>(view.width) * static_cast<double>(view.height);
  return kIdleBudgetMs * std::clamp(pixels / kPhonePixels, 1.0, kMostIdleScale);
}

// The command that draws `text` as the text of `obj`, where it stands.
engine::ui::DrawCommand TextCommand(const engine::World& world, engine::GameObject* obj,
                                    const engine::Text* text) {
  const engine::ui::Placement at = engine::ui::Place(obj, world);
  const auto* outline = obj->GetComponent<engine::Outline>();
  return {at.toCanvas, at.rect, nullptr, text, outline && outline->IsEnabled() ? outline : nullptr,
          at.fit};
}

// Keeps the order of first appearance; the search is linear, which suits a list this short-lived.
void Add(std::vector<SpriteRequest>& out, SpriteRequest request) {
  if (std::find(out.begin(), out.end(), request) == out.end()) out.push_back(std::move(request));
}

}  // namespace

// With the default look, sprite "a" at 64 by 32 gets the key "a@64x32|dc". Size and look are both
// in it, so a picture painted for one never serves another.
std::string SpriteKey(const std::string& sprite, int width, int height, const Look& look) {
  return sprite + '@' + std::to_string(width) + 'x' + std::to_string(height) + '|' + LookTag(look);
}

std::optional<engine::ui::DrawCommand> TextCommandOf(const engine::World& world,
                                                     engine::GameObject* obj) {
  const auto* text = obj->GetComponent<engine::Text>();
  if (!text || !text->IsEnabled() || text->text.empty()) return std::nullopt;
  return TextCommand(world, obj, text);
}

std::string BlockValueAhead(int k) {
  return UserManager::GetSize(static_cast<float>(2 << k));
}

std::vector<SpriteRequest> SpritesOf(const engine::World& world, const Viewport& viewport,
                                     const std::vector<engine::GameObject*>& objects,
                                     bool hiddenToo) {
  std::vector<SpriteRequest> out;
  const engine::Affine toPixels = CanvasToViewport(world, viewport);
  for (engine::GameObject* obj : objects) {
    const auto* image = obj->GetComponent<engine::Image>();
    if (!image || !image->IsEnabled() || image->sprite.empty()) continue;
    if (PlainColour(image->sprite, image->color)) continue;
    // A hidden block shows up later with a value: its face counts as shown.
    const bool face = IsBlockFace(image->sprite);
    if (!obj->ActiveInHierarchy() && !hiddenToo && !face) continue;
    const engine::ui::Placement at = engine::ui::Place(obj, world);
    const engine::ui::DrawCommand command{at.toCanvas, at.rect, image, nullptr, nullptr, at.fit};
    const PixelSize size = SpriteSizeFor(command, toPixels * at.toCanvas);
    if (size.width == 0) continue;
    if (InFamily(image->sprite, sprites::ComboDigit(0))) {
      // The combo banner's digit shows any of the ten later.
      for (int d = 0; d < 10; ++d) Add(out, {sprites::ComboDigit(d), size.width, size.height});
      continue;
    }
    if (!face) {
      Add(out, {image->sprite, size.width, size.height});
      for (const std::string& turned : TurnedPaintings(image->sprite)) {
        Add(out, {turned, size.width, size.height});
      }
      continue;
    }
    for (int k = 0; k < kFacesAhead; ++k) {
      Add(out, {sprites::BlockFace(k), size.width, size.height});
    }
  }
  return out;
}

bool PaintAhead::Listed(const engine::World& world, const Viewport& viewport) const {
  return listed_ && world.SceneName() == scene_ && viewport == view_;
}

void PaintAhead::List(const engine::World& world, const Viewport& viewport,
                      const std::function<std::vector<SpriteRequest>()>& list) {
  if (Listed(world, viewport)) return;
  pending_ = list();
  next_ = 0;
  listed_ = true;
  scene_ = world.SceneName();
  view_ = viewport;
}

PaintAhead::PaintAhead(double frameMs, double openingMs)
    : frameMs_(frameMs), openingMs_(openingMs) {}
PaintAhead::~PaintAhead() = default;

void PaintAhead::Frame(const engine::World& world, const Viewport& viewport, const Paint& paint,
                       const SetText& setText, const Compose& compose, double drawnMs) {
  composingNow_ = false;
  if (world.SceneName() == kLoadingScene && !Listed(world, viewport)) {
    if (!nextScreens_) nextScreens_ = std::make_unique<NextScreens>(world);
    if (!nextScreens_->Build()) return;  // a part a frame
    List(world, viewport, [&] {
      menuTexts_ = 0;
      texts_ = setText ? nextScreens_->Texts(&menuTexts_) : std::vector<engine::ui::DrawCommand>{};
      nextText_ = 0;
      return nextScreens_->Sprites(viewport, &shownFirst_, &menuSprites_);
    });
  }
  // The next screens are painted on after the loading screen until they are all painted,
  // unless the view has changed their sizes.
  if (nextScreens_ && !(viewport == view_)) EndNextScreens();
  if (!nextScreens_) {
    // While it composes, a still frame paints nothing else: that would take the sprite being
    // painted in bands from the layer's painting, which would start it over in the next frame.
    composingNow_ = compose && ComposeNext(world, viewport, compose, IdleBudgetMs(viewport));
    return;
  }
  // The menu surely shows next: its first frame is composed first, its sprites painted and its
  // texts set on the way, so that its opening draws it again only where it differs.
  // A loading frame paints for what its own drawing leaves of its time (a quarter of it at least).
  const double loadingMs = std::max(frameMs_ - drawnMs, frameMs_ * kLeastShare);
  if (compose && !menuComposed_ && world.SceneName() == kLoadingScene) {
    menuComposed_ = compose(nextScreens_->Menu(), kMainScene, loadingMs);
    return;
  }
  // Past the menu, what is left is painted in still frames (Idle): a screen's frames in which
  // something moves (the saved board coming back) cost the most.
  const bool loading = world.SceneName() == kLoadingScene;
  if (!loading && world.SceneName() != kMainScene) return;
  // Past the loading screen, the menu's frames are those of a screen opening. A player may tap
  // Play at once: what the screens show as they open is painted first, then the game screen's
  // first frame composed, then the rest painted.
  const double ms = loading ? loadingMs : openingMs_;
  if (!loading && next_ < shownFirst_) return PaintFor(ms, paint, shownFirst_);
  if (compose && !loading && ComposeNext(world, viewport, compose, ms)) return;
  PaintNextScreens(ms, paint, setText);
}

void PaintAhead::PaintNextScreens(double ms, const Paint& paint, const SetText& setText) {
  if (next_ < menuSprites_) return PaintFor(ms, paint, menuSprites_);
  if (nextText_ < menuTexts_) return SetTexts(ms, setText, menuTexts_);
  if (next_ < pending_.size()) return PaintFor(ms, paint, pending_.size());
  SetTexts(ms, setText, texts_.size());
  if (nextText_ == texts_.size()) EndNextScreens();
}

void PaintAhead::SetTexts(double ms, const SetText& setText, size_t end) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  for (double spent = 0; nextText_ < end && spent < ms;
       spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count()) {
    if (!setText(texts_[nextText_], ms - spent)) ++nextText_;  // a text's glyphs, then its outline
  }
}

void PaintAhead::EndNextScreens() {
  nextScreens_.reset();
  menuComposed_ = false;
  texts_.clear();
  nextText_ = 0;
}

void PaintAhead::Idle(const engine::World& world, const Viewport& viewport, const Paint& paint,
                      const SetText& setText) {
  if (composingNow_) return;
  if (nextScreens_) {
    const std::string& scene = world.SceneName();
    if (scene != kLoadingScene && scene != kMainScene) {
      PaintNextScreens(IdleBudgetMs(viewport), paint, setText);
    }
    return;
  }
  List(world, viewport, [&] { return SpritesOf(world, viewport, world.AllObjects(), true); });
  const double budget = IdleBudgetMs(viewport);
  if (next_ < pending_.size()) return PaintFor(budget, paint, pending_.size());
  if (setText) SetHiddenTexts(world, setText, budget);
  Repaint(budget, paint);
}

// The menu opens the game screen: its first frame is composed ahead in each visit of the menu,
// built inert in one frame and composed in the next ones, a little in each, as the menu's own
// frames cost little but need not stand still.
bool PaintAhead::ComposeNext(const engine::World& world, const Viewport& viewport,
                             const Compose& compose, double ms) {
  if (world.SceneName() != composeScene_ || !(viewport == composeView_)) {
    composeScene_ = world.SceneName();
    composeView_ = viewport;
    composing_.reset();
    composed_ = false;
  }
  if (composed_ || composeScene_ != kMainScene) return false;
  if (!composing_) {
    composing_ = BuildAhead(world.Screen(), scenes::BuildGameScene);
    return true;
  }
  composed_ = compose(*composing_, kGameScene, ms);
  if (composed_) composing_.reset();
  return true;
}

// A sprite painted ahead and then drawn is dropped from the cache once unused for a while (the
// combo banner's between two chains): a still frame passes a few of the list to `paint` in turn,
// which keeps them, or paints again one dropped, so that its next showing need not paint it.
void PaintAhead::Repaint(double ms, const Paint& paint) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  for (size_t k = 0; k < std::min(kRecheckedPerFrame, pending_.size()); ++k) {
    recheck_ %= pending_.size();
    const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (spent >= ms * kStartShare || !paint(pending_[recheck_], ms - spent)) return;
    ++recheck_;
  }
}

// The texts of hidden objects (the dialogs' titles and buttons) as they stand, one set a frame:
// they are looked for anew each time, as a screen changes its words. A label that has no words
// before it first shows, as its word item writes them then, is set with those words; a hidden
// block piece (the tier dialog's) with every value it may show, as its dialog picks one then.
void PaintAhead::SetHiddenTexts(const engine::World& world, const SetText& setText, double ms) {
  for (engine::GameObject* obj : world.AllObjects()) {
    if (obj->ActiveInHierarchy()) continue;
    if (SetValuesToCome(world, obj, setText, ms)) return;
    std::optional<engine::ui::DrawCommand> text = TextCommandOf(world, obj);
    if (!text) text = WordsToCome(world, obj);
    if (text && setText(*text, ms)) return;
  }
}

std::optional<engine::ui::DrawCommand> PaintAhead::WordsToCome(const engine::World& world,
                                                               engine::GameObject* obj) {
  const auto* text = obj->GetComponent<engine::Text>();
  const auto* item = obj->GetComponent<UIWordItem>();
  if (!text || !item || !text->IsEnabled() || !text->text.empty()) return std::nullopt;
  std::string words = CommonFunc::UIWordAsStored(item->wordId);
  if (words.empty()) return std::nullopt;
  return Saying(world, obj, *text, std::move(words));
}

bool PaintAhead::SetValuesToCome(const engine::World& world, engine::GameObject* obj,
                                 const SetText& setText, double ms) {
  const auto* text = obj->GetComponent<engine::Text>();
  const BlockItem* block = BlockItem::Of(obj->Parent());
  if (!text || !block || block->numberText != text || !text->IsEnabled()) return false;
  for (int k = 0; k < kBlockValuesAhead; ++k) {
    if (setText(Saying(world, obj, *text, BlockValueAhead(k)), ms)) return true;
  }
  return false;
}

engine::ui::DrawCommand PaintAhead::Saying(const engine::World& world, engine::GameObject* obj,
                                           const engine::Text& text, std::string words) {
  words_.text = std::move(words);
  words_.fontSize = text.fontSize;
  words_.alignment = text.alignment;
  words_.bold = text.bold;
  words_.color = text.color;
  return TextCommand(world, obj, &words_);
}

void PaintAhead::PaintFor(double ms, const Paint& paint, size_t end) {
  PaintInTurn(std::span(pending_).first(end), next_, ms, paint);
}

bool PaintInTurn(std::span<const SpriteRequest> list, size_t& next, double ms,
                 const PaintAhead::Paint& paint) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  for (double spent = 0; next < list.size() && spent < ms;) {
    if (!paint(list[next], ms - spent)) break;  // its time spent, or waiting for the next
    ++next;
    spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (spent >= ms * kStartShare) break;
  }
  return next == list.size();
}

}  // namespace upmerge::render
