#pragma once

#include <string>

namespace engine {
class World;
}

// The channel from the Android layer into the game. The Android layer calls from threads of its
// own, so a call is never run where it arrives: it is put on the main-thread queue (Loom), and at
// the queue's next frame update it is delivered by method name to the scene object that carries
// the bridge (AndroidLayer::kBridgeObject). The game thus only ever runs these calls on the main
// thread, between frames of its own code.
//
// Any thread may post, once the queue exists (the bridge creates it when it first runs). Returns
// false when the queue is gone (shutdown) and the call was dropped. A delivered call that no
// component takes (an unknown method, or no bridge on the screen now shown) is dropped with one
// log line.
bool PostJavaCall(engine::World& world, const std::string& method, const std::string& arg);
