/*
 * Draws the loaded power at the start and on request, and tells by object name which copy of a
 * pair this is.
 */
#include "game/weapons/random_power/random_power.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/weapon_catalogue.h"

namespace game {

void RandomPowerWeapon::Start() {
  Shooter::Start();
  StatePower = DrawPower();
}

int RandomPowerWeapon::DrawPower() { return rd::Services::Of(world()).Stream("weapon powers").Range(0, powers_); }

bool RandomPowerWeapon::IsSecondCopy(int weaponNumber) const {
  // A weapon with no catalogue entry or no second name counts as a first copy.
  const WeaponSlots* slots = WeaponCatalogue::Global().Find(weaponNumber);
  if (!slots) return false;
  const std::string& second = isBlue ? slots->blueSecond : slots->redSecond;
  return !second.empty() && gameObject().name == second;
}

}  // namespace game
