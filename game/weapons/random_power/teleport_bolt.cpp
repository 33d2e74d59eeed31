/*
 * Carries a caster to the bolt in timed stages counted by time, which OnEnable resets on each
 * showing. SetCaster names the fighter to move; without a torso or root the count runs on but
 * nothing else happens.
 */
#include "game/weapons/random_power/teleport_bolt.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/collider_switch_off.h"
#include "game/weapons/fighter_parts.h"

namespace game {

void TeleportBolt::SetCaster(const FighterParts& caster) {
  Corps = caster.torso;
  PointToChange = caster.root;
}

void TeleportBolt::FixedUpdate() {
  ++time;
  rd::GameObject* root = PointToChange.get();
  rd::GameObject* torso = Corps.get();
  if (!root || !torso) return;
  ColliderSwitchOff& token = ColliderSwitchOff::On(gameObject());
  if (time == kSwitchOff) token.SwitchOff(*root);
  // With the torso at (2, 1) and the bolt at (7, 3) this is (5, 2), the shift given to the whole
  // caster one step later.
  if (time == kMove) DistanceToTeleport = transform().position() - torso->transform.position();
  if (time >= kArrive) {
    MoveBodies(*root, DistanceToTeleport);
    token.SwitchBackOn();
    const rd::Vec2 leave{xVeloce / 1.1f, yVeloce / 1.1f};
    for (rd::RigidBody* body : root->GetComponentsInChildren<rd::RigidBody>(true)) body->SetVelocity(leave);
    gameObject().SetActive(false);
  }
}

void TeleportBolt::Fields(TeleportBolt& t, rd::FieldReader& f) {
  f.Ref("Corps", &t.Corps).Ref("PointToChange", &t.PointToChange).Float("xVeloce", &t.xVeloce).Float("yVeloce", &t.yVeloce);
}

}  // namespace game
