/*
 * Registers the arena component types by name and loads the arena data: terrain styles, sprites
 * and the arena table. RegisterArenaTypes fills the registry it is given, while LoadArenaData
 * fills global stores. Loading reports failure by its return value and by messages added to the
 * caller's list, and goes on after a failed part, so one run can report the problems of all three.
 */
#include "game/arenas/register_arena_types.h"

#include "engine/core/registry.h"
#include "engine/services/services.h"
#include "engine/render/sprite_atlas.h"
#include "game/arenas/arena_background.h"
#include "game/arenas/arena_table.h"
#include "game/arenas/cloud_system.h"
#include "game/arenas/hazards/breakable_block.h"
#include "game/arenas/hazards/block_move.h"
#include "game/arenas/hazards/flash_block.h"
#include "game/arenas/hazards/crumbling_block.h"
#include "game/arenas/hazards/enemy_spawner.h"
#include "game/arenas/hazards/station_alarms.h"
#include "game/arenas/hazards/jolting_ground.h"
#include "game/arenas/hazards/hazard_damage.h"
#include "game/arenas/hazards/laser_controller.h"
#include "game/arenas/hazards/meteor_shower.h"
#include "game/arenas/hazards/moving_object.h"
#include "game/arenas/hazards/portal.h"
#include "game/arenas/hazards/round_go.h"
#include "game/arenas/hazards/teleportable.h"
#include "game/arenas/hazards/time_bomb.h"
#include "game/arenas/hazards/trap.h"
#include "game/arenas/map_marker.h"
#include "game/arenas/scenery/payload_carrier.h"
#include "game/arenas/scenery/ball.h"
#include "game/arenas/scenery/cloud_move.h"
#include "game/arenas/scenery/collide_reset_jump.h"
#include "game/arenas/scenery/size_pulse.h"
#include "game/arenas/scenery/mountain.h"
#include "game/arenas/scenery/parallax.h"
#include "game/arenas/scenery/follower.h"
#include "game/arenas/scenery/water_movement.h"
#include "game/arenas/scenery/wave_modulation.h"
#include "game/arenas/map_selection.h"
#include "game/arenas/terrain_piece.h"
#include "game/arenas/terrain_style.h"

namespace game {

namespace {

// Returns true only when out holds a parsed document. Each failure adds one message that begins
// with the path, such as "arenas/table.json: missing", so errors must not be null.
bool LoadJson(const rd::Resources& resources, const std::string& path, nlohmann::json* out,
              std::vector<std::string>* errors) {
  auto text = resources.ReadText(path);
  if (!text) {
    errors->push_back(path + ": missing");
    return false;
  }
  *out = nlohmann::json::parse(*text, nullptr, false);
  // The parse is called with exceptions off, so bad text comes back as a discarded value instead
  // of a throw.
  if (out->is_discarded()) {
    errors->push_back(path + ": not valid JSON");
    return false;
  }
  return true;
}

// The moving platforms, traps, spawners and portals arenas are built from.
void RegisterHazardTypes(rd::ComponentRegistry& types) {
  // The string is the name a type is registered under and need not match its class: JoltingGround
  // goes by "GroundRung". Renaming a class leaves these strings as they are.
  types.Register<HazardDamage>("HazardDamage");
  types.Register<BlockMove>("BlockMove");
  types.Register<MovingObject>("MovibleObject");
  types.Register<JoltingGround>("GroundRung");
  types.Register<CrumblingBlock>("chutebloc");
  types.Register<roundGo>("roundGo");
  types.Register<BreakableBlock>("BlockDes");
  types.Register<FlashBlock>("blockrepul");
  types.Register<Trap>("Trap");
  types.Register<TimeBomb>("TimeBomb");
  // This name stands for LaserController, not for the class called LazeController.
  types.Register<LaserController>("LazeController");
  types.Register<StationAlarms>("GareManager");
  types.Register<MeteorShower>("MeteoreApparition");
  types.Register<EnemySpawner>("Createrrain");
  types.Register<Portal>("Portal");
  types.Register<teleportable>("teleportable");
}

// The living scenery and the small effect objects.
void RegisterSceneryTypes(rd::ComponentRegistry& types) {
  types.Register<CloudMove>("CloudMove");
  types.Register<WaterMovement>("WaterMovement");
  types.Register<waveModulation>("waveModulation");
  types.Register<Parallax>("Parralax");
  types.Register<Follower>("suiveur");
  types.Register<SizePulse>("makeview");
  types.Register<Mountain>("Montagne");
  // The mountain's trigger is a component type of its own, so it needs its own entry beside
  // Mountain.
  types.Register<MountainTrigger>("MontagneApp");
  types.Register<PayloadCarrier>("appTimeOrCol");
  types.Register<ball>("ball");
  types.Register<CollideResetJump>("ColideResetJump");
}

}  // namespace

void RegisterArenaTypes(rd::ComponentRegistry& types) {
  types.Register<TerrainPiece>("TerrainPiece");
  types.Register<ArenaBackground>("ArenaBackground");
  types.Register<CloudSystem>("CloudSystem");
  types.Register<MapSelectionMenu>("MapSelectionMenu");
  RegisterHazardTypes(types);
  RegisterSceneryTypes(types);
  types.Register<MapIndex>("MapIndex");
  types.Register<MapMarker>("map");
}

bool LoadArenaData(const rd::Resources& resources, std::vector<std::string>* errors) {
  nlohmann::json styles;
  // The styles are handed on only if their file was read and parsed; otherwise the && stops and ok
  // is false.
  bool ok = LoadJson(resources, "arenas/styles.json", &styles, errors) &&
            TerrainStyles::Global().Load(styles, errors);
  std::vector<std::string> spriteErrors;
  // The atlas refuses names it already has, so a second load (tests, gallery) is skipped.
  if (!rd::SpriteAtlas::Global().Find("bg0_sky") && !rd::SpriteAtlas::Global().LoadFolder(resources.FullPath("arenas/sprites"), &spriteErrors)) {
    // The atlas reports into a list of its own, which is copied over only when its load fails.
    // Messages already in errors stay.
    errors->insert(errors->end(), spriteErrors.begin(), spriteErrors.end());
    ok = false;
  }
  // The table load stands left of the && so that it runs even when ok is false. The other way
  // round, a bad style file would leave the table unloaded and its errors unseen.
  return LoadArenaTable(resources, ArenaTable::Global(), errors) && ok;
}

// Takes the table as a parameter, so a caller can fill one of its own and leave the global table,
// the styles and the sprites alone.
bool LoadArenaTable(const rd::Resources& resources, ArenaTable& table, std::vector<std::string>* errors) {
  nlohmann::json doc;
  return LoadJson(resources, "arenas/table.json", &doc, errors) && table.Load(doc, errors);
}

}  // namespace game
