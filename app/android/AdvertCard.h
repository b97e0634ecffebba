#pragma once

#include <functional>
#include <string>

#include "app/android/SimulatedAdverts.h"
#include "engine/Object.h"
#include "game/config/LocalLanguage.h"

namespace engine {
class GameObject;
class PrefsStore;
class Text;
class World;
}  // namespace engine

namespace upmerge::app {

// The desktop's picture of a simulated advert: a card over the whole game with a title, the
// countdown and a close button, made of the world's own widgets so that the frontend draws it
// and its hit test routes taps to it. It takes every tap, so the game beneath is blocked. It is
// kept across screen changes, and stays the topmost object.
class AdvertCard {
 public:
  // Whether a card is up in this world: the game beneath it takes no input meanwhile.
  static bool Shown(const engine::World& world);

  // Shows `state` (removes the card when no advert shows); the close button calls `onClose`.
  void Sync(engine::World& world, const AdvertState& state, const std::function<void()>& onClose);

 private:
  void Build(engine::World& world, const AdvertState& state, const std::function<void()>& onClose);

  engine::Ref<engine::GameObject> card_;
  engine::Ref<engine::Text> countdown_;
};

// The picture of the native advert while it shows: a card that fills the object the screen
// leaves for it (AndroidLayer::kNativeAdPlace), and goes with that object. It is built hidden
// as soon as the screen has the place, so that the frontend paints its pictures and sets its
// words ahead, as it does for the screen's hidden dialogs, and it only shows with the advert.
class NativeAdvertCard {
 public:
  // Call every frame: shows the card while `shown`, hides it otherwise; builds it again when the
  // game has changed its language.
  void Sync(engine::World& world, bool shown);

 private:
  LocalLanguage Spoken(const engine::World& world);
  engine::GameObject* FindPlace(engine::World& world, bool shown);
  engine::GameObject* Build(engine::World& world, engine::GameObject* place,
                            LocalLanguage language);

  engine::Ref<engine::GameObject> card_;
  LocalLanguage language_ = LocalLanguage::English;  // the card's words'
  LocalLanguage spoken_ = LocalLanguage::English;    // the game's, as last looked up
  const engine::PrefsStore* readFrom_ = nullptr;     // the store of that lookup
  int readAt_ = 0;                                   // its change count then
  std::string searched_;                             // the screen last searched in vain for a place
};

}  // namespace upmerge::app
