#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widgets.h"
#include "game/board/BoardFixture.h"
#include "game/config/WordTables.h"
#include "game/screens/GameScene.h"

namespace screen_testing {

using board_testing::DeadBoard;
using board_testing::Layout;

// The real game screen with every dialog, over in-memory backends, opened on a saved game. The
// item hints are words "Smash\none" (6) and "Swap two" (7).
struct GameScreenFixture : board_testing::BoardFixture {
  GameScene* screen = nullptr;

  GameScreenFixture() {
    tw.text.files[config_tests::WordPath(LocalLanguage::English)] =
        config_tests::WordFile({{6, "Smash\\none"}, {7, "Swap two"}});
  }

  // A saved board, and the score that goes with it: a score of 0 opens the start-from chooser.
  void OpenScreen(const Layout& saved = {}, float score = 0) {
    tw.prefs.SetFloat("curScore", score);
    Open(saved, true);
    screen = tw->Find("GameScene")->GetComponent<GameScene>();
  }

  // The shown object whose path ends with `path` ("overHint/OnOverYesBtn").
  engine::GameObject* Obj(const std::string& path) const {
    engine::GameObject* found = nullptr;
    for (engine::GameObject* obj : tw.world->AllObjects()) {
      const std::string full = obj->Path();
      const bool matches =
          full.size() >= path.size() &&
          full.compare(full.size() - path.size(), path.size(), path) == 0 &&
          (full.size() == path.size() || full[full.size() - path.size() - 1] == '/');
      if (matches && obj->ActiveInHierarchy()) {
        EXPECT_EQ(found, nullptr) << "two objects match " << path;
        found = obj;
      }
    }
    EXPECT_NE(found, nullptr) << "nothing shown matches " << path;
    return found;
  }
  // A finger on the middle of an object, through the hit test.
  void Tap(const std::string& path) {
    if (engine::GameObject* obj = Obj(path)) engine::ui::Tap(*tw, engine::ui::CentreOf(obj, *tw));
  }
  std::string TextOf(const std::string& path) {
    engine::GameObject* obj = Obj(path);
    return obj ? obj->GetComponent<engine::Text>()->text : "<none>";
  }
  // The names of the screen's dialogs that are shown, in tree order.
  std::vector<std::string> Dialogs() const {
    std::vector<std::string> shown;
    for (engine::GameObject* dialog :
         {screen->gameOverBox, screen->restartBox, screen->startFromBox, screen->ChangeBlockAreaBox,
          screen->watchAdBox, screen->getDiamondBox}) {
      if (dialog->ActiveSelf()) shown.push_back(dialog->Name());
    }
    return shown;
  }
  int Interstitials() const { return tw.logLines.Count("==========ShowInterstitialAD========="); }
};

using Names = std::vector<std::string>;

}  // namespace screen_testing
