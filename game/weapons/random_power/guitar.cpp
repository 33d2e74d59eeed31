/*
 * Fires one of three powers and draws the next after each use, with the symbol showing the loaded
 * one while the move is available. Start hands the laser to follower, SpecialMove launches it or
 * shows one of the other two effects, and WeaponStep steps the follower and carries the updraft
 * along with the guitar while Cooldown is above kFollowAbove.
 */
#include "game/weapons/random_power/guitar.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/area_force.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"

namespace game {

rd::Color Guitar::PowerColour(int power) {
  switch (power) {
    case kLaser: return {1, 0, 0, 1};
    case kUpdraft: return {0, 1, 0, 1};
    default: return {1, 0, 1, 1};
  }
}

void Guitar::Start() {
  RandomPowerWeapon::Start();
  follower.laser = Laser;
  follower.turn = isBlue ? -90 : 90;  // the beam's art runs back along its own -x, mirrored for red
  if (rd::GameObject* draft = UpSouffle.get())
    for (rd::AreaForce* lift : draft->GetComponentsInChildren<rd::AreaForce>(true))
      lift->SetLayerMask(LayerMask(isBlue ? Layer::RedFighter : Layer::BlueFighter));  // lifts the other fighter only
  ColourSymbol();
}

void Guitar::ColourSymbol() {
  if (rd::SpriteRenderer* symbol = symboleUlt.get()) symbol->color = MoveAvailable() ? PowerColour(StatePower) : usedColour;
}

void Guitar::WeaponStep() {
  // The follower is stepped even when this is false, so it also learns that following is over. The
  // updraft then stays where it was last put, and RandomAttackNote is never moved after ShowAt.
  const bool following = Cooldown > kFollowAbove;
  follower.Step(transform(), rb.get(), following);
  if (rd::GameObject* draft = UpSouffle.get(); draft && following) draft->transform.SetPosition(transform().position());
  ColourSymbol();
}

void Guitar::ShowAt(const rd::Handle<rd::GameObject>& effect) {
  rd::GameObject* o = effect.get();
  if (!o) return;
  o->SetActive(false);  // shown again from the start
  o->transform.SetPosition(transform().position());
  o->SetActive(true);
}

void Guitar::SpecialMove() {
  Cooldown = kCooldown;
  switch (StatePower) {
    case kLaser:
      PlayClip(PowerAbilityATTACK);
      follower.Launch(transform(), rb.get(), kBlockSteps);
      break;
    case kUpdraft:
      PlayClip(PowerAbilityMONTE);
      ShowAt(UpSouffle);
      break;
    default:
      PlayClip(PowerAbilitySTAGNE);
      ShowAt(RandomAttackNote);
      break;
  }
  // Drawn only after the switch, so the power fired is the one whose colour the symbol was
  // showing.
  StatePower = DrawPower();
  ColourSymbol();
}

void Guitar::Fields(Guitar& g, rd::FieldReader& f) {
  Shooter::Fields(g, f);
  f.Ref("Laser", &g.Laser).Ref("UpSouffle", &g.UpSouffle).Ref("RandomAttackNote", &g.RandomAttackNote);
  f.Ref("symboleUlt", &g.symboleUlt).String("PowerAbilityATTACK", &g.PowerAbilityATTACK);
  f.String("PowerAbilityMONTE", &g.PowerAbilityMONTE).String("PowerAbilitySTAGNE", &g.PowerAbilitySTAGNE);
}

}  // namespace game
