/*
 * Turns a hit into a short countdown kept in TimeDestroy, which each physics step lowers until the
 * object hides and may leave an effect behind.
 */
#include "game/arenas/scenery/ball.h"

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void ball::Fields(ball& b, rd::FieldReader& f) {
  f.Ref("shootExplosion", &b.shootExplosion).Bool("IsViolet", &b.IsViolet).Bool("InstantDestroy", &b.InstantDestroy);
}

void ball::Hit(const rd::Collision& c) {
  if (TimeDestroy > 0) return;
  TimeDestroy = InstantDestroy ? 2 : c.otherTag == kWeaponTag ? 4 : 5;
}

void ball::FixedUpdate() {
  // The value 1 is the moment to vanish: 2 gets there on the first step, 4 on the third. Unhit,
  // the count runs below zero, which Hit still takes as idle.
  if (--TimeDestroy != 1) return;
  rd::Vec2 at = transform().position();
  gameObject().SetActive(false);
  rd::GameObject* effect = shootExplosion.get();
  if (IsViolet || !effect || effect->activeSelf()) return;
  effect->transform.SetPosition(at);
  effect->SetActive(true);
}

}  // namespace game
