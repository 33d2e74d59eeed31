/*
 * Finds the arena's row, loads its template, adjusts the shared scene pieces and only then creates
 * the arena. The adjustments change the scene in place and nothing here undoes them, so a second
 * arena on the same pieces starts from what the first one left.
 */
#include "game/arenas/arena_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/services/services.h"
#include "game/arenas/arena_table.h"
#include "game/arenas/background_switch.h"

namespace game {

namespace {

void ColourStrip(const ArenaRow& row, rd::LineRenderer& strip) {
  const ArenaTable& table = ArenaTable::Global();
  // The limit is inclusive: if it is 5, arena 5 is recoloured and arena 6 is not. Returning here
  // also skips the row's strip scale and position.
  if (row.number > table.stripColorUpTo()) return;  // later arenas keep the scene's own colours
  strip.startColor = table.stripColor();
  strip.endColor = rd::Color{1, 1, 1, 1};
  rd::GameObject& object = strip.gameObject();
  if (row.stripScale) object.transform.SetLocalScale(*row.stripScale);
  if (row.stripPosition) object.transform.SetPosition(*row.stripPosition);
}

void ShowSkyPieces(const ArenaRow& row, ArenaScene& scene, rd::Random& random) {
  // Clouds and sun are only ever switched on here; a row that does not ask for them leaves them as
  // they were.
  if (row.clouds && scene.clouds) scene.clouds->SetActive(true);
  if (!row.sun || !scene.sun) return;
  scene.sun->SetActive(true);
  if (row.moveSun) {
    // The sun shifts by up to 5 units either way on each axis, relative to where it stands. Rows
    // without moveSun draw no random numbers.
    float a = random.Range(-5.f, 5.f);
    float b = random.Range(-5.f, 5.f);
    scene.sun->transform.Translate({a, b});
  }
}

void AdjustZones(const ArenaRow& row, ArenaScene& scene) {
  if (row.hideZones)
    for (auto* zone : scene.zones) zone->SetActive(false);
  // Only an arena whose list is long enough has the zone to move.
  if (row.movedZone >= 0 && row.movedZone < static_cast<int>(scene.zones.size())) {
    rd::Transform& t = scene.zones[row.movedZone]->transform;
    // The offset is read in the zone's own directions and added to its present position, so
    // applying the row twice moves the zone twice.
    t.SetPosition(t.TransformDirection(row.movedZoneOffset) + t.position());
  }
}

}  // namespace

void ApplyArenaExtras(const ArenaRow& row, ArenaScene& scene, rd::Random& random) {
  if (scene.strip) ColourStrip(row, *scene.strip);
  ShowSkyPieces(row, scene, random);
  AdjustZones(row, scene);
  if (!scene.background) return;
  if (row.hideBackground) scene.background->HideBG();
  // With ArenaBackground, a row that both hides and picks a picture stays hidden, because ChangeBG
  // touches only the children.
  if (row.background) scene.background->ChangeBG(*row.background);
}

rd::GameObject* SpawnArena(rd::World& world, int number, ArenaScene& scene, rd::Random& random,
                           std::string* error) {
  // Both failures return before the scene is touched. They write the message through error
  // unchecked, so the caller must pass a real string.
  const ArenaRow* row = ArenaTable::Global().Find(number);
  if (!row) {
    *error = "no arena number " + std::to_string(number);
    return nullptr;
  }
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load("arenas/" + row->templateName + ".json", &errors);
  // The loader's first message is preferred; the general one stands in when it gave none.
  if (!prefab) {
    *error = errors.empty() ? "arena template " + row->templateName + " did not load" : errors.front();
    return nullptr;
  }
  ApplyArenaExtras(*row, scene, random);
  return rd::Instantiate(world, *prefab);
}

}  // namespace game
