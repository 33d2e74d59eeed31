#include "app/game_modules.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/arena_gallery.h"
#include "game/arenas/register_arena_types.h"
#include "game/duel/duel_install.h"

bool InstallGameModules(rd::World& world) {
  rd::ComponentRegistry& types = rd::ComponentRegistry::Global();
  game::RegisterArenaTypes(types);
  std::vector<std::string> errors;
  bool ok = game::LoadArenaData(rd::Services::Of(world).resources(), &errors);
  for (auto& e : errors) std::fprintf(stderr, "ragduel: %s\n", e.c_str());
  game::RegisterArenaGallery();
  game::InstallDuel(world);
  return ok;
}
