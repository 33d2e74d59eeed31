/*
 * Remembers in off_ the colliders it disabled, adding up over several calls and roots, until
 * SwitchBackOn empties the list.
 */
#include "game/weapons/collider_switch_off.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

ColliderSwitchOff& ColliderSwitchOff::On(rd::GameObject& owner) {
  if (auto* token = owner.GetComponent<ColliderSwitchOff>()) return *token;
  return *owner.AddComponent<ColliderSwitchOff>();
}

void ColliderSwitchOff::SwitchOff(rd::GameObject& root) {
  for (rd::Collider* c : root.GetComponentsInChildren<rd::Collider>(true)) {
    // Skipping these also keeps a second call on the same root from listing a collider twice.
    if (!c->enabled()) continue;
    c->SetEnabled(false);
    off_.emplace_back(c);
  }
}

void ColliderSwitchOff::SwitchBackOn() {
  std::vector<rd::Handle<rd::Collider>> off;
  // Emptied before anything is enabled, so a repeated or nested call finds nothing left to do.
  off.swap(off_);
  for (auto& c : off)
    if (rd::Collider* collider = c.get()) collider->SetEnabled(true);
}

void MoveBodies(rd::GameObject& root, rd::Vec2 offset) {
  for (rd::RigidBody* body : root.GetComponentsInChildren<rd::RigidBody>(true)) body->SetPosition(body->position() + offset);
}

}  // namespace game
