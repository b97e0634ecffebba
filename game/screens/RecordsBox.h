#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The records dialog of the main menu: the player's figures over the games played and two
// charts, the latest scores as bars with the best one marked and how often each highest block
// was reached. It can reset the records, after a confirmation, and show the first game's tips
// again.
class RecordsBox : public engine::Component {
 public:
  // The figures: games played, best score, highest block, mean of the latest scores, sends,
  // merges, longest combo and time played, in that order.
  std::vector<engine::Text*> valueTextList;
  // One bar per kept score, oldest first; unused bars are hidden.
  std::vector<engine::Image*> scoreBarList;
  engine::Text* scoreTopText = nullptr;  // the value the score bars' full height stands for
  // One bar per highest block, with its count above and its value below.
  std::vector<engine::Image*> blockBarList;
  std::vector<engine::Text*> blockCountTextList;
  std::vector<engine::Text*> blockValueTextList;
  engine::GameObject* charts = nullptr;       // both charts, hidden with no games
  engine::GameObject* noGamesHint = nullptr;  // shown instead of the charts
  engine::GameObject* resetBox = nullptr;     // the confirmation of a reset
  float chartHeight = 150;                    // the full height of a bar, set by the screen data
  float chartBottom = 0;                      // the bars' foot, in the chart's units
  std::string barSprite;                      // a score's bar, and the best one's
  std::string bestBarSprite;

  void OnResetBtn();
  void OnResetYesBtn();
  void OnResetNoBtn();
  void OnShowTipsBtn();
  void OnExitBtn();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
  void ShowScores();
  void ShowHighestBlocks();
  float SetBar(engine::Image* bar, float fraction) const;
};
