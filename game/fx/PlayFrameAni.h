#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Image;
}

// Plays a sprite sequence on an image, looping or once with a callback at the end. With the
// motion reduced the image holds one still frame from the middle of the sequence instead, and a
// single run still calls back when the sequence would have ended.
class PlayFrameAni : public engine::Component {
 public:
  std::vector<std::string> frameSprList;
  engine::Image* aniImg = nullptr;
  float oneFrameTime = 0.041666668f;
  bool isLoop = true;

  void ShowAni(std::function<void()> callback);
  void ShowNoLoop(std::function<void()> callback);

 private:
  void NextTick(std::function<void()> callback);
  void Tick(const std::function<void()>& callback);
  void ShowStill();

  int curIdx = 0;
};
