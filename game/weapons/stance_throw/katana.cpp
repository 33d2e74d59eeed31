#include "game/weapons/stance_throw/katana.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/weapons/stance_throw/weapon_shape_fields.h"

namespace game {

void Katana::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingFromLastStep = true;
}

void Katana::FixedUpdate() {
  insideStep_ = true;
  WeaponBehaviour::FixedUpdate();
  insideStep_ = false;
}

// In a step the stance counts down before the move is served, so a move started by the gesture
// is first counted on the next step, as one started by the button between steps.
void Katana::WeaponStep() {
  if (startedThisStep_) {
    startedThisStep_ = false;
    return;
  }
  if (FireCooldown <= 0) return;
  if (--FireCooldown == 2) {
    handlingScale = 1;
    if (rd::GameObject* flame = fire.get()) flame->SetActive(false);
  }
}

void Katana::SpecialMove() {
  PlayClip(PowerAbility);
  Cooldown = kCooldown;
  gesture.directionChosen = false;
  if (rd::GameObject* flame = fire.get()) flame->SetActive(true);
  FireCooldown = kStanceSteps;
  handlingScale = kStanceFactor;
  startedThisStep_ = insideStep_;
}

void Katana::Fields(Katana& k, rd::FieldReader& f) {
  ReadWeaponShapeFields(k, f);
  f.Ref("fire", &k.fire).Ref("fxSkill", &k.fire).String("PowerAbility", &k.PowerAbility);
}

}  // namespace game
