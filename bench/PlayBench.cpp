#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/common/GameHost.h"
#include "app/render/PngScreenshotter.h"
#include "engine/GameObject.h"
#include "game/board/BlockItem.h"
#include "game/board/GameManager.h"
#include "game/profile/UserManager.h"
#include "game/profile/UtilsLists.h"
#include "game/screens/ChangeBlockAreaBox.h"
#include "game/screens/Combo.h"
#include "game/screens/GameScene.h"
#include "game/screens/GetDiamondBox.h"
#include "game/screens/MainScene.h"
#include "game/screens/SceneNames.h"

// Whole sequences of play as a player sees them: every frame ticked and drawn offscreen as the
// headless driver's `render` draws it, at a phone's window size. Each iteration is one sequence;
// the counters tell, in processor time, its slowest frame (the median over the iterations, so that
// one frame that the machine stole does not stand for the code) and its mean frame.
namespace {

using Board = std::vector<std::vector<float>>;

constexpr float kFrame = 1.0f / 60;
constexpr int kMostFrames = 600;

// 33 blocks of values from 2 to 2048, no two neighbours equal; the two lowest cells of road 4
// free, so that a send there leaves the game alive.
Board BusyBoard() {
  Board board(5);
  for (int road = 0; road < 5; ++road) {
    for (int row = 0; row < (road < 4 ? 7 : 5); ++row) {
      board[road].push_back(static_cast<float>(2 << ((road * 3 + row) % 11)));
    }
  }
  return board;
}

// A busy board whose road 0 doubles its way up from 8 to 512 when an 8 is sent to it: six
// merges, one after another, beside roads of values that never match.
Board ChainBoard() {
  Board board(5);
  for (int row = 0; row < 6; ++row) board[0].push_back(static_cast<float>(256 >> row));
  for (int road = 1; road < 5; ++road) {
    for (int row = 0; row < 7; ++row) board[road].push_back((road + row) % 2 ? 1024.0f : 2048.0f);
  }
  return board;
}

// Three or four blocks in every road, no two neighbours equal: every road takes a block, so that
// the best-road hint weighs each of them for the block and for the ones to come.
Board RoomyBoard() {
  Board board(5);
  for (int road = 0; road < 5; ++road) {
    for (int row = 0; row < 3 + road % 2; ++row) {
      board[road].push_back(static_cast<float>(2 << ((road * 3 + row) % 11)));
    }
  }
  return board;
}

// The frames' times of the sequences run so far.
class FrameTimes {
 public:
  void Add(double ms) {
    runWorst_ = std::max(runWorst_, ms);
    total_ += ms;
    ++frames_;
  }
  void EndRun() {
    worst_.push_back(runWorst_);
    runWorst_ = 0;
  }
  void Report(benchmark::State& state) {
    if (worst_.empty() || frames_ == 0) return;
    std::nth_element(worst_.begin(), worst_.begin() + worst_.size() / 2, worst_.end());
    state.counters["worst_ms"] = worst_[worst_.size() / 2];
    state.counters["mean_ms"] = total_ / frames_;
  }

 private:
  std::vector<double> worst_;
  double runWorst_ = 0;
  double total_ = 0;
  int frames_ = 0;
};

// The processor time this thread has run, in milliseconds: a frame's cost without the time the
// machine gave to others meanwhile.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One run of the game in a window of a phone's size, drawn by the offscreen renderer.
class Play {
 public:
  Play(int width, const char* scene) : host_(OptionsFor(width, scene)) {
    ready_ = host_.Start(error_);
  }
  bool Ready() const { return ready_; }
  const std::string& Error() const { return error_; }
  engine::World& world() { return host_.world(); }

  // Stores a game in play on `board`, to be opened by the game screen, with its score as a
  // game stores it, the sum of its blocks (not 0: no start-from chooser).
  void Save(const Board& board) {
    Utils::Set2DFloatList(host_.prefs(), board, "blockInfoList");
    float score = 0;
    for (const std::vector<float>& road : board) {
      for (float value : road) score += value;
    }
    host_.prefs().SetFloat("curScore", score);
  }
  void SetHint(bool on) { host_.prefs().SetInt("bestRoadHint", on ? 1 : 0); }
  // One frame ticked and drawn; its time goes to `times` when given.
  bool Frame(FrameTimes* times = nullptr) {
    const double start = ThreadMs();
    host_.Tick(kFrame);
    const bool drawn = shots_.Draw(host_.world(), host_.window(), error_);
    if (times) times->Add(ThreadMs() - start);
    return drawn;
  }
  void Frames(int n, FrameTimes* times = nullptr) {
    for (int i = 0; i < n && Frame(times); ++i) {
    }
  }
  // Frames until nothing moves on the board and no step of a chain is pending.
  void UntilIdle(FrameTimes* times = nullptr) {
    for (int i = 0; i < kMostFrames && Busy(); ++i) Frame(times);
  }
  GameScene* Screen() {
    engine::GameObject* obj = world().Find(kGameScene);
    return obj ? obj->GetComponent<GameScene>() : nullptr;
  }

 private:
  static upmerge::app::Options OptionsFor(int width, const char* scene) {
    upmerge::app::Options options;
    options.headless = true;
    options.scene = scene;
    options.seedGiven = true;
    options.seed = 7;
    options.windowWidth = width;
    options.windowHeight = width * 1334 / 750;
    return options;
  }
  bool Busy() {
    return world().scheduler().PendingCount() > 0 ||
           (GameManager::Ins && !GameManager::Ins->CanSendBlock());
  }

  upmerge::app::GameHost host_;
  upmerge::render::PngScreenshotter shots_;
  bool ready_ = false;
  std::string error_;
};

// The game screen (or `scene`) open on `board` and looked at for ten seconds, as a player does
// before the play measured: settled and drawn, its textures in the caches, its dialogs painted
// ahead (at 1080x1920 still frames take most of that to paint them all).
std::unique_ptr<Play> OpenGame(benchmark::State& state, const Board& board, bool hint = false,
                               const std::string& scene = kGameScene) {
  auto play = std::make_unique<Play>(static_cast<int>(state.range(0)), scene.c_str());
  if (!play->Ready()) {
    state.SkipWithError(play->Error().c_str());
    return nullptr;
  }
  play->Save(board);
  play->SetHint(hint);
  play->Frames(600);
  if (scene == kGameScene && (!GameManager::Ins || !play->Screen())) {
    state.SkipWithError("no game screen");
    return nullptr;
  }
  return play;
}

void Send(int road, float value) {
  UserManager::Ins->curBlockNumber = value;
  GameManager::Ins->SendBlock(road, true);
}

// An 8 sent up road 4 of `board`, where it rests in `row`: the tap, the flight, the landing and
// its merge pass that finds nothing to merge, and `after` frames at rest, every frame timed. The
// block is taken away again outside the timing.
void TimeSends(benchmark::State& state, const Board& board, int row, bool hint, int after) {
  std::unique_ptr<Play> play = OpenGame(state, board, hint);
  if (!play) return;
  FrameTimes times;
  for (auto _ : state) {
    Send(4, 8);
    play->UntilIdle(&times);
    play->Frames(after, &times);
    times.EndRun();
    state.PauseTiming();
    GameManager::Ins->DestroyOneBlock(GameManager::Ins->BlockAt(4, row)->gameObject());
    play->UntilIdle();
    play->Frames(60);
    state.ResumeTiming();
  }
  times.Report(state);
}

// A send into a busy board.
void BM_PlaySend(benchmark::State& state) {
  TimeSends(state, BusyBoard(), 5, false, 5);
}

// A send with the best-road hint on, into a board where every road takes a block, timed until the
// hint has found and lit the road for the block dealt next, a moment after the board came to
// rest (0: the hint off, the baseline on the same board).
void BM_PlaySendHinted(benchmark::State& state) {
  TimeSends(state, RoomyBoard(), 3, state.range(1) == 1, 40);
}

// A six-step chain from the tap to the combo banner's hiding; the board is opened again outside
// the timing.
void BM_PlayChain(benchmark::State& state) {
  std::unique_ptr<Play> play = OpenGame(state, ChainBoard());
  if (!play) return;
  FrameTimes times;
  for (auto _ : state) {
    Send(0, 8);
    play->UntilIdle(&times);
    play->Frames(50, &times);
    times.EndRun();
    state.PauseTiming();
    play->Save(ChainBoard());
    play->world().LoadScene(kGameScene);
    play->Frames(60);
    state.ResumeTiming();
  }
  times.Report(state);
}

// The combo banner over a still busy board, from its call to its hiding.
void BM_PlayBanner(benchmark::State& state) {
  std::unique_ptr<Play> play = OpenGame(state, BusyBoard());
  if (!play) return;
  auto* banner = play->Screen()->combo->GetComponent<Combo>();
  FrameTimes times;
  for (auto _ : state) {
    banner->ShowCombo(6);
    play->Frames(50, &times);
    times.EndRun();
  }
  times.Report(state);
}

// The dialogs measured opening, each by its screen and its place in the screen's controller.
struct DialogOf {
  const char* scene;
  engine::GameObject* (*find)(engine::World& world);
};

template <class Screen, engine::GameObject* Screen::*dialog>
engine::GameObject* Field(engine::World& world) {
  engine::GameObject* obj = world.Find(std::is_same_v<Screen, GameScene> ? kGameScene : kMainScene);
  Screen* screen = obj ? obj->GetComponent<Screen>() : nullptr;
  return screen ? screen->*dialog : nullptr;
}

// By the benchmarks' argument: the tier reward with its moving arrow (0), the restart question
// (1), the game over with its native advert (2), the start-from chooser, the advert offer, the
// diamonds received, and the menu's settings, records, daily rewards and daily quests.
constexpr DialogOf kDialogs[] = {
    {kGameScene, Field<GameScene, &GameScene::ChangeBlockAreaBox>},
    {kGameScene, Field<GameScene, &GameScene::restartBox>},
    {kGameScene, Field<GameScene, &GameScene::gameOverBox>},
    {kGameScene, Field<GameScene, &GameScene::startFromBox>},
    {kGameScene, Field<GameScene, &GameScene::watchAdBox>},
    {kGameScene, Field<GameScene, &GameScene::getDiamondBox>},
    {kMainScene, Field<MainScene, &MainScene::settingBox>},
    {kMainScene, Field<MainScene, &MainScene::recordsBox>},
    {kMainScene, Field<MainScene, &MainScene::dailyRewardBox>},
    {kMainScene, Field<MainScene, &MainScene::dailyQuestBox>},
};

const DialogOf& DialogArg(const benchmark::State& state) {
  return kDialogs[static_cast<size_t>(state.range(1))];
}

// Opens `dialog`; the game-over dialog tells how the busy board's game ended, as when it ends.
void Open(engine::GameObject* dialog) {
  if (UserManager::Ins) UserManager::Ins->lastEnding = {UserManager::Ins->curScore, 2048, false};
  dialog->SetActive(true);
}

// A dialog opening over its screen (the game screen on a busy board) and its first second. It
// is closed again outside the timing.
void BM_PlayDialog(benchmark::State& state) {
  const DialogOf& of = DialogArg(state);
  std::unique_ptr<Play> play = OpenGame(state, BusyBoard(), false, of.scene);
  if (!play) return;
  engine::GameObject* dialog = of.find(play->world());
  if (!dialog) return state.SkipWithError("no such dialog");
  FrameTimes times;
  for (auto _ : state) {
    Open(dialog);
    play->Frames(60, &times);
    times.EndRun();
    state.PauseTiming();
    dialog->SetActive(false);
    play->Frames(30);
    state.ResumeTiming();
  }
  times.Report(state);
}

// Three dialogs stacked over a busy board, as a board past a tier at a new game's start shows
// them: the start-from chooser, the tier reward's second panel and the diamonds received over it,
// their rays turning, for a second once they have opened. They open and close untimed.
void BM_PlayDialogsStacked(benchmark::State& state) {
  std::unique_ptr<Play> play = OpenGame(state, BusyBoard());
  if (!play) return;
  GameScene* screen = play->Screen();
  const std::vector<engine::GameObject*> dialogs{screen->startFromBox, screen->ChangeBlockAreaBox,
                                                 screen->getDiamondBox};
  FrameTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    for (engine::GameObject* dialog : dialogs) dialog->SetActive(true);
    screen->ChangeBlockAreaBox->GetComponent<ChangeBlockAreaBox>()->OnGreatJobExitBtn();
    screen->getDiamondBox->GetComponent<GetDiamondBox>()->InitInfo(44);
    play->Frames(30);
    state.ResumeTiming();
    play->Frames(60, &times);
    times.EndRun();
    state.PauseTiming();
    for (engine::GameObject* dialog : dialogs) dialog->SetActive(false);
    play->Frames(30);
    state.ResumeTiming();
  }
  times.Report(state);
}

// A run from the loading screen, its game saved on a busy board, up to the main menu looked at
// for `menuFrames` frames (ten seconds unless told); null when the run cannot start.
std::unique_ptr<Play> ToTheMenu(benchmark::State& state, int menuFrames = 600) {
  auto play = std::make_unique<Play>(static_cast<int>(state.range(0)), kLoadingScene);
  if (!play->Ready()) {
    state.SkipWithError(play->Error().c_str());
    return nullptr;
  }
  play->Save(BusyBoard());
  for (int i = 0; i < kMostFrames * 2 && play->world().SceneName() != kMainScene; ++i) {
    play->Frame();
  }
  play->Frames(menuFrames);
  return play;
}

// The game screen's first second after the main menu's play button, in a run that began at the
// loading screen, which paints ahead as in the window, and looked at the menu for as many frames
// as the second argument says: ten seconds, or half a second, a player's early tap (at 1080x1920
// painting ahead then still goes on in the menu). The run up to the menu is not timed.
void BM_PlayOpenGame(benchmark::State& state) {
  FrameTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Play> play = ToTheMenu(state, static_cast<int>(state.range(1)));
    if (!play) return;
    state.ResumeTiming();
    play->world().LoadScene(kGameScene);
    play->Frames(60, &times);
    times.EndRun();
  }
  times.Report(state);
}

// A dialog's first second the first time it shows (as BM_PlayDialog numbers them), over its
// screen opened from the loading screen (the game screen through the menu, looked at for ten
// seconds) after the menu showed for `menu_frames` (ten seconds, or half a second, when painting
// ahead is still under way): what it paints and sets then is what was not ready. The run up to
// it is not timed.
void BM_PlayDialogFirstShown(benchmark::State& state) {
  const DialogOf& of = DialogArg(state);
  FrameTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Play> play = ToTheMenu(state, static_cast<int>(state.range(2)));
    if (!play) return;
    if (std::string(of.scene) != kMainScene) {
      play->world().LoadScene(of.scene);
      play->Frames(600);
    }
    engine::GameObject* dialog = of.find(play->world());
    if (!dialog) return state.SkipWithError("no such dialog");
    state.ResumeTiming();
    Open(dialog);
    play->Frames(60, &times);
    times.EndRun();
  }
  times.Report(state);
}

// The main menu's first second after the loading screen, which paints ahead as in the window,
// from the frame that hands over to it; the loading screen's own frames are not counted.
void BM_PlayOpenMenu(benchmark::State& state) {
  FrameTimes times;
  for (auto _ : state) {
    Play play(static_cast<int>(state.range(0)), kLoadingScene);
    if (!play.Ready()) return state.SkipWithError(play.Error().c_str());
    for (int i = 0, menu = 0; i < kMostFrames * 2 && menu < 60; ++i) {
      const double start = ThreadMs();
      play.Frame();
      if (play.world().SceneName() != kMainScene) continue;
      times.Add(ThreadMs() - start);
      ++menu;
    }
    times.EndRun();
  }
  times.Report(state);
}

// The loading screen from its first frame to the main menu's, which it hands over to, not
// included: its frames paint the next screens ahead, in bands, beside their own drawing.
void BM_PlayLoading(benchmark::State& state) {
  FrameTimes times;
  for (auto _ : state) {
    Play play(static_cast<int>(state.range(0)), kLoadingScene);
    if (!play.Ready()) return state.SkipWithError(play.Error().c_str());
    play.Frame();  // the first frame opens the font and paints the loading screen itself
    for (int i = 0; i < kMostFrames * 2 && play.world().SceneName() == kLoadingScene; ++i) {
      const double start = ThreadMs();
      play.Frame();
      if (play.world().SceneName() == kLoadingScene) times.Add(ThreadMs() - start);
    }
    times.EndRun();
  }
  times.Report(state);
}

// The game screen opened first, on a busy board, standing still for ten seconds after its first
// second: its still frames paint its dialogs ahead, a slice of time each.
void BM_PlayStillPaintingAhead(benchmark::State& state) {
  FrameTimes times;
  for (auto _ : state) {
    Play play(static_cast<int>(state.range(0)), kGameScene);
    if (!play.Ready()) return state.SkipWithError(play.Error().c_str());
    play.Save(BusyBoard());
    play.Frames(60);
    play.Frames(600, &times);
    times.EndRun();
  }
  times.Report(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgName("width")->Arg(750)->Arg(1080)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PlaySend)->Apply(Sizes)->Iterations(10);
BENCHMARK(BM_PlaySendHinted)
    ->ArgsProduct({{750, 1080}, {0, 1}})
    ->ArgNames({"width", "hint"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_PlayChain)->Apply(Sizes)->Iterations(5);
BENCHMARK(BM_PlayBanner)->Apply(Sizes)->Iterations(10);
BENCHMARK(BM_PlayDialog)
    ->ArgsProduct({{750, 1080}, benchmark::CreateDenseRange(0, std::size(kDialogs) - 1, 1)})
    ->ArgNames({"width", "dialog"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_PlayDialogsStacked)->Apply(Sizes)->Iterations(5);
BENCHMARK(BM_PlayOpenGame)
    ->ArgsProduct({{750, 1080}, {600, 30}})
    ->ArgNames({"width", "menu_frames"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_PlayDialogFirstShown)
    ->ArgsProduct({{750, 1080},
                   benchmark::CreateDenseRange(0, std::size(kDialogs) - 1, 1),
                   {600, 30}})
    ->ArgNames({"width", "dialog", "menu_frames"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_PlayOpenMenu)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_PlayLoading)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_PlayStillPaintingAhead)->Apply(Sizes)->Iterations(3);

}  // namespace
