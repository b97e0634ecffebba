#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

// Pointer picking, layer, coordinate and time conversions, and two small container and scene
// utilities of the game's utility class. The pointer is the world's pointer position.
namespace CommonFunc {

// The object of the first box collider that the ray from `cam` (the main camera when null)
// through the pointer meets within 1000 units, testing the named layer only; null when none.
// The tested layer is the layer number modulo 32, so an unknown name (-1) tests layer 31.
engine::GameObject* Click(const engine::World& world, const std::string& layerName,
                          const engine::Camera* cam = nullptr);
// The object of the 2D collider at the pointer, seen through the main camera, when it lies on
// the named layer; null otherwise.
engine::GameObject* Click2D(const engine::World& world, const std::string& layerName);
// The topmost interface element under the pointer, logged as "点击到了UI：" and its name; null,
// with nothing logged, when there is none.
engine::GameObject* ClickUiObj(engine::World& world);

// Whether `testLayer` is the number of the layer named `maskName`.
bool IsLayerMask(const engine::World& world, int32_t testLayer, const std::string& maskName);
// A world position in the local coordinates of an interface rectangle: projected to screen
// pixels by `mainCam`, then mapped into `uiCanvasTrans` as on a canvas drawn over the screen.
engine::Vec2 GetWord2ScreenPos(const engine::Camera& mainCam,
                               const engine::GameObject& uiCanvasTrans, engine::Vec3 word3dPos);

// A date and time in the device's local time zone (TZ from the environment). isDst is what the
// C library reports: positive in summer time, 0 outside it, -1 when unknown.
struct DateTime {
  int32_t year = 1970;
  int32_t month = 1;
  int32_t day = 1;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  int32_t isDst = -1;
  bool operator==(const DateTime&) const = default;
};
// The local date and time of a Unix time in whole seconds, with the zone's offset at that moment;
// the default DateTime for a time the C library cannot represent.
DateTime ConvertLongToDateTime(int64_t timeStamp);
// The Unix time in whole seconds of a local date and time.
int64_t ConvertDateTimeToLong(const DateTime& time);

// Destroys every child of `trans` at once, from the last to the first.
void ClearChildren(engine::GameObject& trans);

// Stores `value` under `key`, replacing the value of a key already present.
template <class Dic>
void SetDicKeyValue(Dic& dic, const typename Dic::key_type& key,
                    const typename Dic::mapped_type& value) {
  dic.insert_or_assign(key, value);
}

}  // namespace CommonFunc
