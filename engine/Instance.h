#pragma once

namespace engine {

class World;

// Stops the program: `where` needed a manager that does not exist.
[[noreturn]] void NoInstance(const char* where);
// Logs `refused` as an error line of `world`.
void Refuse(World& world, const char* refused);

// The game's managers are reached through a static instance field (`UserManager::Ins`, ...),
// which a manager sets when it wakes and clears when it is destroyed. Every use goes through one
// of these two.
//
// Need: where the manager exists by construction (the screen carries it, or it raised the event
// being handled). Its absence is a fault of how the world was built; the check stays in every
// build, as going on with a null manager would be undefined.
template <class M>
M& Need(M* ins) {
  if (!ins) NoInstance(__PRETTY_FUNCTION__);
  return *ins;
}

// Seek: where the manager may be absent (a world built without it, one torn down root by root).
// Absence is logged as an error, the way the runtime refuses a call it cannot serve, and the
// caller returns.
template <class M>
M* Seek(M* ins, World& world, const char* refused) {
  if (!ins) Refuse(world, refused);
  return ins;
}

}  // namespace engine
