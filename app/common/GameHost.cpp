#include "app/common/GameHost.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/common/Environment.h"
#include "engine/ui/Focus.h"
#include "game/profile/Comfort.h"
#include "scenes/Scenes.h"

namespace upmerge::app {
namespace {

double RealUnixTime() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

uint32_t SeedOf(const Options& options) {
  // A separate flag marks a given seed, so 0 is a valid choice. Otherwise the clock's tick count
  // is cut to its low 32 bits.
  if (options.seedGiven) return options.seed;
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The window and the page show the card of a rewarded advert only, which the player asked for
// (--ads: every advert's), and need no network; a recorded window plays its adverts as a
// headless run does, so that the replay of the recording meets the same ones.
AndroidStandIn::Settings StandInSettings(const Options& options) {
  AdvertCards cards = options.allAds ? AdvertCards::Every : AdvertCards::Rewarded;
  if (options.headless || options.record) cards = AdvertCards::None;
  return {.cards = cards,
          .noAds = options.noAds,
          .needsNetwork = options.headless,
          .dataDir = options.dataDir};
}

constexpr int kShakePixels = 4;  // a vibration shakes the picture instead of a motor

}  // namespace

std::vector<std::string> SceneNames() {
  // A throwaway world with no services: scenes are registered to read their names, and none is
  // loaded.
  engine::World world{engine::Services{}};
  scenes::RegisterAllScenes(world);
  return world.SceneNames();
}

bool IsSceneName(const std::string& name) {
  const std::vector<std::string> names = SceneNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

GameHost::GameHost(const Options& options, HostBackends backends)
    : options_(options),
      window_(render::FitWindow(options.windowWidth, options.windowHeight, options.safeArea)),
      text_(FindAssetsDir(options.assetsDir)),
      backends_(std::move(backends)),
      android_(log_, DeviceInUse(), StandInSettings(options)),
      seed_(SeedOf(options)),
      random_(seed_) {
  wallAtStart_ = options.now.value_or(RealUnixTime());
  device_.unixTime = wallAtStart_;
  device_.systemLanguage = options.systemLanguage.value_or(LanguageFromEnvironment());
  device_.prefersDark = options.systemColorScheme.value_or("light") == "dark";
  device_.prefersReducedMotion = options.systemReducedMotion;
}

bool GameHost::Start(std::string& error) {
  if (const std::string missing = MissingGameData(AssetsDir()); !missing.empty()) {
    error = "the game data is missing: " + missing + " (give --assets DIR)";
    return false;
  }
  store_ = backends_.openStore ? backends_.openStore(log_, error)
                               : std::make_unique<engine::MemoryPrefs>();
  if (!store_) return false;
  engine::AndroidBridge* bridge = backends_.bridge ? backends_.bridge : &android_;
  world_ = std::make_unique<engine::World>(engine::Services{
      &log_, store_.get(), &text_, &DeviceInUse(), bridge, backends_.audio, &random_});
  world_->SetScreen(render::ViewportScreen(window_.view, window_.notch));
  scenes::RegisterAllScenes(*world_);
  android_.Connect(*world_);
  if (!world_->LoadScene(options_.scene)) {
    error = "unknown scene: " + options_.scene;
    return false;
  }
  return true;
}

void GameHost::Advance(int64_t ticks) {
  // The clock shows the frame's end time while the frame runs, as the game time does.
  device_.unixTime = wallAtStart_ + engine::SecondsOf(world_->Ticks() + ticks);
  world_->Advance(ticks);
  android_.Frame(world_->DeltaTime());
  engine::ui::KeyFocus::Of(*world_).Follow(*world_);
}

void GameHost::AdvanceClock(double seconds) {
  // Both change: the base so that later Ticks keep the jump, the current value so that it shows
  // before the next Tick. Advancing 60 seconds leaves game time alone.
  wallAtStart_ += seconds;
  device_.unixTime += seconds;
}

void GameHost::DiscardLaterWrites() {
  // Committing comes first, as the world's writes go to `scratch_` after the switch. Stop may
  // still commit the real store, which gets nothing more through the world's services.
  if (store_) store_->Commit();
  if (world_) world_->services().prefs = &scratch_;
}

bool GameHost::Stop() {
  world_.reset();
  return !store_ || store_->CommitLast();
}

int GameHost::ShakeOffset() const {
  if (android_.ShakeSecondsLeft() <= 0 || Comfort::MotionReduced(world())) return 0;
  // Even frames move the picture 4 pixels one way and odd frames 4 the other.
  return world().FrameCount() % 2 == 0 ? kShakePixels : -kShakePixels;
}

}  // namespace upmerge::app
