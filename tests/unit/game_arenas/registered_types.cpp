// This program's tests find every type the arena templates name in the global registry: the
// physics, the drawing (the test arena's sprites and countdown) and the arena's own pieces.
#include "engine/physics/register_physics_types.h"
#include "engine/render/install.h"
#include "game/arenas/register_arena_types.h"
#include "tests/support/registered_types.h"

namespace {

void ArenaProgramTypes(rd::ComponentRegistry& types) {
  rd::RegisterPhysicsTypes(types);
  rd::RegisterRenderTypes(types);
  game::RegisterArenaTypes(types);
}

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(ArenaProgramTypes);

}  // namespace
