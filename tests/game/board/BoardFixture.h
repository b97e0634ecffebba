#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/HitTest.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

namespace board_testing {

using Layout = std::vector<std::vector<float>>;  // per road, row 0 first; 0 = empty entry

// The real game screen over in-memory backends, opened on a saved board and left to settle.
struct BoardFixture : ::testing::Test {
  testing_support::TestWorld tw;
  GameManager* board = nullptr;
  UserManager* user = nullptr;

  void Open(const Layout& saved = {}) {
    if (!saved.empty()) Utils::Set2DFloatList(tw.prefs, saved, "blockInfoList");
    scenes::RegisterAllScenes(*tw);
    tw->LoadScene("GameScene");
    tw.Advance(0.5);
    board = GameManager::Ins;
    user = UserManager::Ins;
  }

  Layout Board() const {
    Layout out;
    for (auto& road : board->chessBlockObjList) {
      auto& values = out.emplace_back();
      for (auto& entry : road) {
        const BlockItem* block = BlockItem::Of(entry.Get());
        values.push_back(block ? block->numberCnt : 0);
      }
    }
    return out;
  }
  BlockItem* At(int road, int row) const { return board->BlockAt(road, row); }

  // A finger on the middle of a road, through the hit test.
  void TapRoad(int road) {
    engine::GameObject* obj = tw->Find("Road" + std::to_string(road));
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
