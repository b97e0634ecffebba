#pragma once

#include <string>

#include "engine/Services.h"

namespace upmerge::web {

// What the browser tells the game: the wall clock (Date.now()), the browser's language (read
// once, at the start), and whether it is online. A page cannot close itself: a quit ends the
// game and the page says so.
class PageDevice : public engine::DeviceServices {
 public:
  PageDevice();

  double UnixTimeNow() const override;
  std::string SystemLanguage() const override { return language_; }
  engine::NetworkReachability Reachability() const override;
  void Quit() override { quit_ = true; }

  bool QuitRequested() const { return quit_; }

 private:
  std::string language_;
  bool quit_ = false;
};

}  // namespace upmerge::web
