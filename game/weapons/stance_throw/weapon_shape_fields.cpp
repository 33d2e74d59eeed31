/*
 * Reads the fields this weapon family has in common and tells which copy of a pair the other hand
 * holds.
 */
#include "game/weapons/stance_throw/weapon_shape_fields.h"

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/weapon_shape.h"

namespace game {

void ReadWeaponShapeFields(WeaponBehaviour& w, rd::FieldReader& f) {
  f.Float("maniment", &w.handling, 0, 1e6f).Ref("rb", &w.rb).Ref("source", &w.source);
  f.Ref("positionCenter", &w.positionCenter).Ref("positionDirection", &w.positionDirection);
  f.Ref("ImageIsReady", &w.ImageIsReady);
}

bool HeldInOtherHand(const WeaponBehaviour& w) {
  const auto* grip = w.gameObject().GetComponent<rd::HingeJoint>();
  rd::RigidBody* otherHand = FighterParts::Body(w.parts.otherHand);
  // Both parts must exist before they are compared, or an unconnected hinge and a missing hand
  // would match as two nulls.
  return grip && otherHand && grip->connectedBody() == otherHand;
}

}  // namespace game
