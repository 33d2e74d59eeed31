// The behaviours of the wings, under the names their prefabs use.
// This family's own list: add each new type here, next to its header include, so the families
// never edit one shared file.
#include "game/weapons/register_weapon_types.h"

#include "engine/core/registry.h"
#include "engine/core/field_reader.h"
#include "game/weapons/wings/wing_controller.h"
#include "game/weapons/wings/wing_fitter.h"
#include "game/weapons/wings/wing_shield.h"

namespace game {

void RegisterWingTypes(rd::ComponentRegistry& types) {
  types.Register<WingController>("WingController");
  types.Register<WingShield>("WingShield");
  types.Register<WingFitter>("WingFitter");
}

}  // namespace game
