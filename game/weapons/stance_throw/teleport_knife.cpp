/*
 * Runs the slash's timed effect on its thrower by counting physics steps from the moment the slash
 * is enabled. Hiding the slash at the end lets the next enable start the count at 0 again.
 */
#include "game/weapons/stance_throw/teleport_knife.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/collider_switch_off.h"

namespace game {

void TeleportKnife::FixedUpdate() {
  rd::GameObject* fighter = PointToChange.get();
  time += 1;
  if (!fighter) return;
  ColliderSwitchOff& untouchable = ColliderSwitchOff::On(gameObject());
  if (time == 1) untouchable.SwitchOff(*fighter);
  rd::RigidBody* torso = Corps.get();
  if (time == kTeleportStep && torso) {
    const rd::Vec2 slash = gameObject().transform.position();
    DistanceToTeleport = slash - torso->position();
    // With the torso at x = 0 and the slash at 4, the distance is 4 and the target 4 + 2 = 6, so
    // the fighter is moved by 6.
    MoveBodies(*fighter, slash + DistanceToTeleport / 2 - torso->position());
  }
  if (time < kRestoreStep) return;
  untouchable.SwitchBackOn();
  const rd::Vec2 landing{xVeloce / 1.1f, yVeloce / 1.1f};
  for (rd::RigidBody* body : fighter->GetComponentsInChildren<rd::RigidBody>()) body->SetVelocity(landing);
  gameObject().SetActive(false);
}

void TeleportKnife::Fields(TeleportKnife& t, rd::FieldReader& f) {
  f.Ref("Corps", &t.Corps).Ref("PointToChange", &t.PointToChange);
  f.Float("xVeloce", &t.xVeloce).Float("yVeloce", &t.yVeloce);
}

}  // namespace game
