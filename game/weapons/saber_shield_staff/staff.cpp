/*
 * Grows the staff and holds its fighter upright on one count: SpecialMove sets Cooldown to 200,
 * and WeaponStep frees the body at 150 and shrinks the staff at 120.
 */
#include "game/weapons/saber_shield_staff/staff.h"

#include "engine/core/field_reader.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Staff::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handling = 0;
  freezeAbove = kHoldEndsAt - 1;
}

// A staff put away mid-move may not get the steps that would end it, so the freeze and the growth
// are both undone here.
void Staff::OnDisable() {
  hold_.Release();
  pulse_.Restore();
}

void Staff::SpecialMove() {
  PlayClip(PowerAbility);
  pulse_.Set(gameObject(), kGrowth);  // from the saved base: a second start does not grow it again
  Cooldown = kCooldown;
  gesture.directionChosen = false;
}

void Staff::WeaponStep() {
  if (shrink_.Reached(Cooldown)) pulse_.Restore();
  if (Cooldown > kHoldEndsAt) hold_.Hold({FighterParts::Body(parts.arm), FighterParts::Body(parts.forearm), FighterParts::Body(parts.torso)});
  else hold_.Release();
}

void Staff::Fields(Staff& s, rd::FieldReader& f) {
  f.Bool("PlayerOneOrTwo", &s.PlayerOneOrTwo).Ref("rb", &s.rb).String("PowerAbility", &s.PowerAbility);
  f.Ref("positionCenter", &s.positionCenter).Ref("positionDirection", &s.positionDirection);
  f.Ref("ImageIsReady", &s.ImageIsReady);
}

}  // namespace game
