/*
 * Remembers just the bodies whose rotation it froze itself, so Hold can be called on every step
 * without listing a body twice, and Release knows what to undo.
 */
#include "game/weapons/saber_shield_staff/upright_hold.h"

#include "engine/physics/rigid_body.h"

namespace game {

void UprightHold::Hold(std::initializer_list<rd::RigidBody*> bodies) {
  for (rd::RigidBody* body : bodies) {
    if (!body || body->freezeRotation()) continue;  // already held, by this hold or by someone else
    body->SetConstraints(body->constraints() | rd::kFreezeRotation);
    held_.emplace_back(body);
  }
}

void UprightHold::Release() {
  for (rd::Handle<rd::RigidBody>& handle : held_)
    if (rd::RigidBody* body = handle.get()) body->SetConstraints(body->constraints() & ~rd::kFreezeRotation);
  // Emptying the list also turns holding() false.
  held_.clear();
}

}  // namespace game
