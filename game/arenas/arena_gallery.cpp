/*
 * Draws each row of the global arena table in turn: set up a camera and scenery, spawn the arena,
 * capture, then remove it all. The same spawner as in play does the work, so the pictures include
 * the row's scene adjustments.
 */
#include "game/arenas/arena_gallery.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gallery.h"
#include "engine/services/services.h"
#include "game/arenas/arena_scenery.h"
#include "game/arenas/arena_table.h"

namespace game {

namespace {

// The view of a duel's opening: both fighters in sight, the camera at its start size.
constexpr float kViewSize = 12.5f;
constexpr rd::Vec2 kViewCentre{0, 4};

void DrawArena(rd::Gallery& gallery, const ArenaRow& row) {
  rd::World& world = gallery.world();
  auto scenery = rd::PrefabLibrary::Default().Load("arenas/Scenery.json");
  if (!scenery) return;
  rd::GameObject* camera = world.CreateObject("Gallery Camera");
  camera->transform.SetPosition(kViewCentre);
  camera->AddComponent<rd::Camera>()->size = kViewSize;
  // Spawning moves and hides these pieces, so each row gets a fresh copy. The pointers in scene
  // lead into it, so it has to outlive the spawn.
  rd::GameObject* pieces = rd::Instantiate(world, *scenery);
  ArenaScene scene = FindArenaScene(*pieces);
  std::string error;
  rd::GameObject* arena = SpawnArena(world, row.number, scene, rd::Services::Of(world).random(), &error);
  // A failed arena is logged but still captured, showing the scenery as it stands.
  if (!arena) rd::Log(rd::LogLevel::kError, "gallery", "arena %d: %s", row.number, error.c_str());
  char name[32];
  // Number 3 gives "arena_03_" and the template name, cut to fit the buffer. A negative number
  // gets its own name below, so the 99 never reaches a file.
  std::snprintf(name, sizeof name, "arena_%02d_%s", row.number < 0 ? 99 : row.number, row.templateName.c_str());
  gallery.Capture(row.number < 0 ? "arena_survival_" + row.templateName : name, 3);
  if (arena) world.Destroy(arena);
  world.Destroy(pieces);
  world.Destroy(camera);
  world.Frame(0.02f);
}

}  // namespace

void RegisterArenaGallery() {
  // The table is read when the section runs, not at registration.
  rd::RegisterGallerySection("arenas", [](rd::Gallery& gallery) {
    for (const ArenaRow& row : ArenaTable::Global().rows()) DrawArena(gallery, row);
  });
}

}  // namespace game
