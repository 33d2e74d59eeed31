/*
 * Arms both fighters once, at start. The picks come first, then each side's weapon is built from
 * them, the blue objects' attack components go to the blue hand's controller, and last the scene
 * objects that neither pick needs are destroyed. HandOverAttack reads the weapon handles Start has
 * just filled, so it has to run after the building. Without an existing GameManager none of this
 * happens.
 */
#include "game/weapons/weapon_hand_out.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/layer.h"
#include "game/core/manager.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/action_weapon.h"
#include "game/duel/game_manager.h"
#include "game/duel/player_direction.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/erasable.h"
#include "game/weapons/projectile_pool.h"

namespace game {

namespace {

// Takes the first component that implements IActionWeapon. A null weapon gives null, so bare hands
// and one-object weapons need no special case in the callers.
rd::Component* ActionOf(rd::GameObject* weapon) {
  if (!weapon) return nullptr;
  for (auto& c : weapon->components())
    if (dynamic_cast<IActionWeapon*>(c.get())) return c.get();
  return nullptr;
}

}  // namespace

void WeaponHandOut::Start() {
  GameManager* config = GameManager::Existing();
  if (!config) return;
  WeaponPicks picks = ChooseWeapons(*config, Manager::Existing(), Manager::database.get(),
                                    rd::Services::Of(world()).random());
  // These are list indices, one below the weapon number (weapon 7 is 6), and stay at kNoPick when
  // the configured number was used. blueWeapon and redWeapon below are weapon numbers.
  Choose1 = picks.Choose1;
  Choose2 = picks.Choose2;
  indexWeaponEnemy = picks.indexWeaponEnemy;
  HeldWeapon blue = ArmFighter(world(), world().Find("Perso", true), picks.blueWeapon, &loadErrors);
  HeldWeapon red = ArmFighter(world(), world().Find("Perso 2", true), picks.redWeapon, &loadErrors);
  for (const std::string& e : loadErrors) rd::Log(rd::LogLevel::kWarning, "ragduel", "weapon: %s", e.c_str());
  weapon1.Reset(blue.first);
  weapon1Second.Reset(blue.second);
  weapon2.Reset(red.first);
  weapon2Second.Reset(red.second);
  HandOverAttack();
  RemoveUnused(picks.blueWeapon, picks.redWeapon);
}

void WeaponHandOut::HandOverAttack() {
  // A controller set in the scene data wins over the lookup.
  if (!playerControl)
    if (rd::GameObject* hand = world().Find("bout", true)) playerControl.Reset(hand->GetComponent<PlayerDirection>());
  PlayerDirection* controller = playerControl.get();
  if (!controller) return;
  controller->scriptWeapon.Reset(ActionOf(weapon1.get()));
  controller->scriptWeapon2.Reset(ActionOf(weapon1Second.get()));
}

// Which objects go is decided by the weapon and side each belongs to, never by whether it
// happens to be shown. Each side keeps only its own pool, even when both hold the same weapon;
// a kept pool's shots hit the other side.
void WeaponHandOut::RemoveUnused(int blueWeapon, int redWeapon) {
  for (Erasable* marker : world().FindObjectsOfType<Erasable>(true))
    if (!marker->NeededBy(blueWeapon, redWeapon)) world().Destroy(&marker->gameObject());
  // With blue on 7 and red on 15, the first pass destroys the blue pools of the other rows and the
  // second the red pools of all but 15.
  for (bool blue : {true, false}) {
    int held = blue ? blueWeapon : redWeapon;
    for (const WeaponSlots& row : WeaponCatalogue::Global().rows()) {
      rd::GameObject* pool = FindPool(world(), row.number, blue);
      if (pool && row.number != held) world().Destroy(pool);
    }
    if (rd::GameObject* pool = FindPool(world(), held, blue)) {
      pool->SetLayerRecursively(LayerNumber(blue ? Layer::BlueWeapon : Layer::RedWeapon));
      AimHitsAtOpponent(world(), *pool, blue);
    }
  }
}

void WeaponHandOut::Fields(WeaponHandOut& w, rd::FieldReader& f) {
  f.Ref("playerControll", &w.playerControl);
}

}  // namespace game
