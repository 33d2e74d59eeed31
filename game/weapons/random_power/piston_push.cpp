#include "game/weapons/random_power/piston_push.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"

namespace game {

// Pushed on its first step rather than when shown: whoever shows it places it first.
void PistonPush::FixedUpdate() {
  if (!pending_) return;
  pending_ = false;
  if (auto* body = gameObject().GetComponent<rd::RigidBody>()) body->SetVelocity(transform().TransformDirection({0, -push}));
  sound_.Play(world(), PowerAbility);
}

void PistonPush::Fields(PistonPush& p, rd::FieldReader& f) { f.Float("push", &p.push, 0, 1000).String("PowerAbility", &p.PowerAbility); }

}  // namespace game
