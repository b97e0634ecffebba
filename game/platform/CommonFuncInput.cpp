/*
 * Turns the pointer into the object under it, in the 3D scene, the 2D scene or the interface, and
 * converts between coordinate spaces and between Unix and local time. The functions keep no state
 * of their own: scene queries read the world passed in or the camera's world. The two time
 * conversions are inverses that depend on the device's time zone.
 */
#include "game/platform/CommonFuncInput.h"

#include <ctime>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/picking/Camera.h"
#include "engine/picking/Colliders.h"
#include "engine/picking/Layers.h"
#include "engine/picking/Physics.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Layout.h"

namespace CommonFunc {
namespace {

constexpr float kClickDistance = 1000;

}  // namespace

engine::GameObject* Click(const engine::World& world, const std::string& layerName,
                          const engine::Camera* cam) {
  if (!cam) cam = engine::Camera::Main(world);
  if (!cam) return nullptr;
  const int32_t layer = engine::Layers(world).NameToLayer(layerName);
  // The modulo keeps the shift within 0 to 31, since shifting a 32-bit value by 32 or more is
  // undefined. The cast comes first so that -1 becomes 4294967295, whose remainder is 31, and not
  // a negative shift.
  const uint32_t mask = 1u << (static_cast<uint32_t>(layer) % 32);
  engine::RaycastHit hit;
  const engine::Ray ray = cam->ScreenPointToRay(world.PointerPosition());
  if (!engine::Physics::Raycast(world, ray, hit, kClickDistance, mask)) return nullptr;
  return hit.collider->gameObject();
}

engine::GameObject* Click2D(const engine::World& world, const std::string& layerName) {
  const engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return nullptr;
  const engine::Ray ray = cam->ScreenPointToRay(world.PointerPosition());
  const engine::BoxCollider2D* found =
      engine::Physics2D::OverlapPoint(world, {ray.origin.x, ray.origin.y});
  // The layer is tested after the pick, so a collider on another layer that is returned for the
  // point gives null even if one on the named layer lies there too.
  if (!found || !IsLayerMask(world, found->gameObject()->layer, layerName)) return nullptr;
  return found->gameObject();
}

engine::GameObject* ClickUiObj(engine::World& world) {
  const engine::Vec2 canvasPoint = engine::ui::ScreenToCanvas(world, world.PointerPosition());
  engine::GameObject* hit = engine::ui::HitTest(world, canvasPoint);
  if (hit) world.log().Info("点击到了UI：" + hit->Name());
  return hit;
}

bool IsLayerMask(const engine::World& world, int32_t testLayer, const std::string& maskName) {
  return testLayer == engine::Layers(world).NameToLayer(maskName);
}

engine::Vec2 GetWord2ScreenPos(const engine::Camera& mainCam,
                               const engine::GameObject& uiCanvasTrans, engine::Vec3 word3dPos) {
  const engine::World& world = mainCam.world();
  const engine::Vec3 pixel = mainCam.WorldToScreenPoint(word3dPos);
  const engine::Vec2 canvasPoint = engine::ui::ScreenToCanvas(world, {pixel.x, pixel.y});
  // Place gives the rectangle's local-to-canvas transform, so its inverse takes the canvas point
  // into local coordinates.
  return engine::ui::Place(&uiCanvasTrans, world).toCanvas.Inverse().Apply(canvasPoint);
}

DateTime ConvertLongToDateTime(int64_t timeStamp) {
  const auto seconds = static_cast<std::time_t>(timeStamp);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  // The C library counts years from 1900 and months from 0: March 2024 arrives as 124 and 2 and
  // leaves as 2024 and 3.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     local.tm_isdst};
}

int64_t ConvertDateTimeToLong(const DateTime& time) {
  std::tm local{};
  local.tm_year = time.year - 1900;
  local.tm_mon = time.month - 1;
  local.tm_mday = time.day;
  local.tm_hour = time.hour;
  local.tm_min = time.minute;
  local.tm_sec = time.second;
  // Decides which of two moments is meant when the clock goes back and an hour occurs twice; -1
  // leaves the choice to mktime.
  local.tm_isdst = time.isDst;
  return static_cast<int64_t>(std::mktime(&local));
}

void ClearChildren(engine::GameObject& trans) {
  // Going down from the last child keeps the indexes still to visit valid as children drop out.
  for (int i = trans.ChildCount() - 1; i >= 0; --i) trans.Child(i)->DestroyImmediate();
}

}  // namespace CommonFunc
