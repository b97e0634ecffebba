#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/HitTest.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"
#include "game/screens/GameScene.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

namespace board_testing {

using Layout = std::vector<std::vector<float>>;  // per road, row 0 first; 0 = empty entry
inline constexpr double kFrame = 1.0 / 60;

// Seven rows in every road, no two equal neighbours; the lowest blocks are 2, 4, 2, 4, 2, so the
// game is over for a current block of 8.
inline Layout DeadBoard() {
  Layout dead(5);
  for (int road = 0; road < 5; ++road) {
    for (int row = 0; row < 7; ++row) dead[road].push_back((road + row) % 2 ? 2.0f : 4.0f);
  }
  return dead;
}

// The real game screen over in-memory backends, opened on a saved board and left to settle.
struct BoardFixture : ::testing::Test {
  testing_support::TestWorld tw;
  GameManager* board = nullptr;
  UserManager* user = nullptr;

  // Screen tests keep the dialogs; board tests do without them.
  void Open(const Layout& saved = {}, bool withDialogs = false) {
    if (!saved.empty()) Utils::Set2DFloatList(tw.prefs, saved, "blockInfoList");
    scenes::RegisterAllScenes(*tw);
    tw->LoadScene("GameScene");
    tw.Advance(kFrame);
    if (!withDialogs) KeepDialogsClosed();
    tw.Advance(0.5 - kFrame);
    board = GameManager::Ins;
    user = UserManager::Ins;
  }

  Layout Board() const {
    Layout out;
    for (int road = 0; road < GameManager::kRoadCount; ++road) {
      auto& values = out.emplace_back();
      for (const auto& entry : board->Model().Road(road)) {
        values.push_back(entry ? entry->numberCnt : 0);
      }
    }
    return out;
  }
  BlockItem* At(int road, int row) const { return board->BlockAt(road, row); }
  // The rules' state of the block in a cell.
  const BoardBlock& Rules(int road, int row) const { return *board->Model().At({road, row}); }
  // A finger on a block: outside item use the tap reaches the road behind it.
  void TapCell(int road, int row) {
    engine::ui::Tap(*tw, engine::ui::CentreOf(At(road, row)->gameObject(), *tw));
  }

  // Board tests watch the board alone: the screen, built and first run, opens none of its dialogs
  // (the start-from chooser has opened on a score of 0 and closes again), so none of them takes
  // the taps or acts on the board.
  void KeepDialogsClosed() {
    GameScene& screen = *tw->Find("GameScene")->GetComponent<GameScene>();
    screen.startFromBox->SetActive(false);
    for (engine::GameObject** dialog :
         {&screen.watchAdBox, &screen.getDiamondBox, &screen.restartBox, &screen.gameOverBox,
          &screen.startFromBox, &screen.ChangeBlockAreaBox}) {
      *dialog = nullptr;
    }
  }

  // A finger on the middle of a road, through the hit test.
  void TapRoad(int road) {
    engine::GameObject* obj = board->roadObjList.at(static_cast<size_t>(road)).Get();
    engine::ui::Tap(*tw, engine::ui::CentreOf(obj, *tw));
  }
  // The current block is `value`, then road `road` is tapped.
  void Send(int road, float value) {
    user->curBlockNumber = value;
    TapRoad(road);
  }
  int SoundCount(const std::string& clip) const {
    int n = 0;
    for (const auto& played : tw.audio.played) n += played.clip == clip;
    return n;
  }
};

}  // namespace board_testing
