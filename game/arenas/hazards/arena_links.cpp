/*
 * Returns the world's ArenaLinks system, adding one when there is none yet.
 */
#include "game/arenas/hazards/arena_links.h"

#include "engine/core/world.h"

namespace game {

ArenaLinks& ArenaLinks::Of(rd::World& world) {
  if (ArenaLinks* links = world.GetSystem<ArenaLinks>()) return *links;
  return *world.AddSystem<ArenaLinks>();
}

}  // namespace game
