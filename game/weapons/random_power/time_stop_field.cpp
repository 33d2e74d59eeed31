/*
 * Slows the bodies of one fighter near the field on each physics step, keeping no state between
 * steps.
 */
#include "game/weapons/random_power/time_stop_field.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layer.h"
#include "game/weapons/fighter_parts.h"

namespace game {

// The field's own layer tells its side: it holds the other fighter.
void TimeStopField::FixedUpdate() {
  // Any layer other than RedWeapon counts as blue.
  const bool blueField = gameObject().layer() != LayerNumber(Layer::RedWeapon);
  FighterParts other = FighterParts::Of(world(), !blueField);
  rd::GameObject* root = other.root.get();
  if (!root) return;
  const rd::Vec2 centre = transform().position();
  for (rd::RigidBody* body : root->GetComponentsInChildren<rd::RigidBody>()) {
    // Tested body by body, so a fighter partly inside is slowed only in the parts whose position
    // is within reach.
    if ((body->position() - centre).Length() > radius) continue;
    // At the default 0.15, a speed of 10 drops to 1.5, then 0.225 if nothing else pushes.
    body->SetVelocity(body->velocity() * keep);
    body->SetAngularVelocity(body->angularVelocity() * keep);
  }
}

void TimeStopField::Fields(TimeStopField& t, rd::FieldReader& f) {
  f.Float("radius", &t.radius, 0, 100).Float("keep", &t.keep, 0, 1);
}

}  // namespace game
