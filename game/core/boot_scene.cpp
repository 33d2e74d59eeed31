/*
 * Keeps one shared list of builders, to be filled before the world is built from it.
 */
#include "game/core/boot_scene.h"

#include <vector>

namespace game {

namespace {
std::vector<BootObjectsBuilder>& Builders() {
  static std::vector<BootObjectsBuilder> builders;
  return builders;
}
}  // namespace

void AddBootObjects(BootObjectsBuilder builder) { Builders().push_back(std::move(builder)); }

void BuildBootObjects(rd::World& world) {
  // A builder must not add another here: growing the vector would invalidate this loop.
  for (const auto& build : Builders()) build(world);
}

void ClearBootObjects() { Builders().clear(); }

}  // namespace game
