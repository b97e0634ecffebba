#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class LogRecorder;
class World;
}  // namespace engine

namespace upmerge::app {

// The state dump of the headless driver: the screen shown (null before the first frame), the
// game time, the game's members (GameState.h) and the log lines since the previous dump, which
// it takes from `logLines`.
nlohmann::ordered_json StateDump(const engine::World& world, engine::LogRecorder& logLines);

}  // namespace upmerge::app
