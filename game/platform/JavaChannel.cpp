/*
 * Wraps a call from the Android layer as a queued action that sends the message when the main
 * thread runs it. The world is held by plain pointer, so it must outlive the queued call.
 */
#include "game/platform/JavaChannel.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/platform/AndroidLayerNames.h"
#include "game/platform/Loom.h"

bool PostJavaCall(engine::World& world, const std::string& method, const std::string& arg) {
  engine::World* target = &world;
  // The method name is captured by copy because the caller's string may be gone by delivery.
  auto deliver = [target, method](const std::any& param) {
    const auto& text = std::any_cast<const std::string&>(param);
    if (!target->SendMessage(AndroidLayer::kBridgeObject, method, text)) {
      target->log().Error("Android call not delivered: " + method);
    }
  };
  return Loom::AddToQueueNoDelay(std::move(deliver), std::any(arg));
}
