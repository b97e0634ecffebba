#pragma once

#include <string>

#include "engine/Services.h"

namespace upmerge::web {

// What the browser tells the game: the wall clock (Date.now()), the browser's language and its
// colour-scheme and motion wishes (read once, at the start), and whether it is online. A page
// cannot close itself: a quit ends the game and the page says so.
class PageDevice : public engine::DeviceServices {
 public:
  PageDevice();

  double UnixTimeNow() const override;
  std::string SystemLanguage() const override { return language_; }
  engine::NetworkReachability Reachability() const override;
  bool PrefersDarkScheme() const override { return dark_; }
  bool PrefersReducedMotion() const override { return reducedMotion_; }
  void Quit() override { quit_ = true; }

  bool QuitRequested() const { return quit_; }

 private:
  std::string language_;
  bool dark_ = false;
  bool reducedMotion_ = false;
  bool quit_ = false;
};

}  // namespace upmerge::web
