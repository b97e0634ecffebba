#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The first game's tips on the game screen: a pointer at a road and a line telling how to send,
// then, after the first merge, a line telling what a merge does. Each shows once (the profile's
// stored tips). They take no taps: the player's next tap on the screen (a dialog's aside) ends
// the tip shown, whether it sends or not.
class CoachMark : public engine::Component {
 public:
  engine::GameObject* tip = nullptr;  // the line's pill, hidden while no tip is shown
  engine::Text* tipText = nullptr;
  engine::GameObject* pointer = nullptr;  // points at a road, for the sending tip only
  engine::GameObject* area = nullptr;     // the screen's layout: a tap in it ends a tip

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  enum class Step { None, Send, AwaitMerge, Merge };

  void Show(Step step);
  void OnTap(engine::GameObject* hit);
  void OnMerge();

  Step step_ = Step::None;
};
