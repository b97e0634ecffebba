/*
 * Deals with a missing manager by aborting with a message on stderr, or by logging an error and
 * returning.
 */
#include "engine/Instance.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void NoInstance(const char* where) {
  std::fprintf(stderr, "no instance of the manager needed in %s\n", where);
  std::abort();
}

void Refuse(World& world, const char* refused) {
  world.log().Error(refused);
}

}  // namespace engine
