/*
 * Picks both sides' weapons at scene start, attaches them to the fighters and binds the blue one
 * to the attack button. Without a GameManager nothing is picked or built, and the fields keep
 * their defaults.
 */
#include "game/weapons/weapon_choose.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/manager.h"
#include "game/duel/action_weapon.h"
#include "game/duel/game_manager.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"

namespace game {

namespace {

// Searches by dynamic_cast, since the interface may sit on any component type, and gives back the
// first match, or null when there is none or the hands are bare.
rd::Component* ActionOf(rd::GameObject* weapon) {
  if (!weapon) return nullptr;
  for (auto& c : weapon->components())
    if (dynamic_cast<IActionWeapon*>(c.get())) return c.get();
  return nullptr;
}

}  // namespace

void weaponChoose::Start() {
  GameManager* config = GameManager::instance.get();
  if (!config) return;
  WeaponPicks picks = ChooseWeapons(*config, Manager::Existing(), Manager::database.get(),
                                    rd::Services::Of(world()).random());
  Choose1 = picks.Choose1;
  Choose2 = picks.Choose2;
  indexWeaponEnemy = picks.indexWeaponEnemy;
  weapon1.Reset(AttachWeapon(world(), world().Find("Perso", true), picks.blueWeapon));
  weapon2.Reset(AttachWeapon(world(), world().Find("Perso 2", true), picks.redWeapon));
  if (!playerControll)
    if (rd::GameObject* hand = world().Find("bout", true)) playerControll.Reset(hand->GetComponent<PlayerDirection>());
  // Bare hands give null here, which clears any earlier binding.
  if (PlayerDirection* controller = playerControll.get()) controller->scriptWeapon.Reset(ActionOf(weapon1.get()));
}

}  // namespace game
