/*
 * Picks a language through the menu's own buttons and checks the play button's caption against the
 * packaged word list, first in the running game and then after a restart. Both runs share one data
 * folder, which is the only thing that carries the choice from the first to the second.
 */
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/DriverHarness.h"
#include "app/StoreTempDir.h"
#include "app/store/SqlitePrefs.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/config/WordIds.h"

namespace {

// One run of the game on the main menu over a data folder, driven by script lines.
struct MenuRun {
  // The order matters: the recorder attaches to the host's log, and the session is built from the
  // host, recorder and stream above it.
  upmerge::app::GameHost host;
  engine::LogRecorder logLines{host.log()};
  std::ostringstream out;
  upmerge::app::Session session{host, logLines, out};

  explicit MenuRun(const upmerge::app::Options& options)
      : host(options, {.openStore = upmerge::app::SavesIn(options.dataDir)}) {
    std::string error;
    EXPECT_TRUE(host.Start(error)) << error;
  }
  ~MenuRun() { host.Stop(); }
  void Run(const std::string& line) {
    upmerge::app::RunScriptLine(session, upmerge::app::ScriptLine(line));
  }
  std::string PlayCaption() {
    return host.world().Find("OnPlayBtn")->FindChild("Caption")->GetComponent<engine::Text>()->text;
  }
  // The packaged word of `id` in a language folder.
  std::string PackagedWord(const std::string& lan, int32_t id) const {
    const std::filesystem::path file =
        std::filesystem::path(host.AssetsDir()) / "Cfg/Language" / lan / "界面文字配置表.json";
    // The records keep their ID as text, so the number is turned into a string before comparing.
    for (const auto& record : nlohmann::json::parse(store_test::ReadBytes(file))) {
      if (record.at("ID") == std::to_string(id)) return record.at("Word");
    }
    return "<none>";
  }
};

TEST(MenuLanguage, JapanesePickedInTheSettingsShowsAfterTheRefreshAndOnTheNextStart) {
  store_test::TempDir dir;
  auto options = driver_test::TestOptions();
  options.scene = "MainScene";
  options.dataDir = dir.Path().string();
  {
    // This scope stops the first run before the second one starts on the same folder.
    MenuRun run(options);
    run.Run("frames 1");
    const std::string english = run.PackagedWord("English", WordIds::Play);
    EXPECT_EQ(run.PlayCaption(), english);
    for (const char* line : {"tap OnSettingBtn", "tap OnShowLanguageBoxBtn", "tap OnLanguageBtn2",
                             "tap OnExitBtn", "wait 0.05"}) {
      run.Run(line);
    }
    EXPECT_EQ(run.PlayCaption(), english) << "the labels wait for the reload notice";
    // After 0.05 s of waiting the caption is still the old word; by 0.15 s in total it must have
    // changed.
    run.Run("wait 0.1");
    EXPECT_EQ(run.PlayCaption(), run.PackagedWord("Japanese", WordIds::Play));
  }
  MenuRun restarted(options);
  restarted.Run("frames 1");
  EXPECT_EQ(restarted.PlayCaption(), restarted.PackagedWord("Japanese", WordIds::Play));
}

}  // namespace
