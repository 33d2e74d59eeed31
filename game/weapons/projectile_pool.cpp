/*
 * Looks up a side's pool by its name in the weapon table, picks a free object and relaunches it.
 * FireFromPool chains TakeFreeShot and RestartShot, while RestartShot on its own also restarts an
 * object that is still out.
 */
#include "game/weapons/projectile_pool.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/core/weapon_catalogue.h"

namespace game {

rd::GameObject* FindPool(rd::World& world, int weaponNumber, bool blue) {
  const WeaponSlots* slots = WeaponCatalogue::Global().Find(weaponNumber);
  if (!slots) return nullptr;
  const std::string& name = blue ? slots->bluePool : slots->redPool;
  return name.empty() ? nullptr : world.Find(name, true);
}

rd::GameObject* TakeFreeShot(rd::GameObject& pool) {
  for (rd::GameObject* shot : pool.children())
    if (!shot->activeInHierarchy() && !shot->destroying()) return shot;
  return nullptr;
}

rd::GameObject* FireFromPool(rd::GameObject& pool, rd::Vec2 position, float rotation, rd::Vec2 impulse) {
  rd::GameObject* shot = TakeFreeShot(pool);
  // The last argument is read only for kOwn pushes, so true serves both sides here.
  if (shot) RestartShot(*shot, position, rotation, impulse, ImpulseFrame::kWorld, true);
  return shot;
}

void RestartShot(rd::GameObject& shot, rd::Vec2 position, float rotation, rd::Vec2 impulse, ImpulseFrame frame,
                 bool blue) {
  shot.SetActive(false);
  shot.transform.SetPosition(position);
  shot.transform.SetRotation(rotation);
  shot.SetActive(true);
  // The rotation is already set, as TransformDirection needs it. For red, {10, 0} is first
  // mirrored to {-10, 0} and then turned with the shot.
  if (frame == ImpulseFrame::kOwn) {
    if (!blue) impulse.x = -impulse.x;
    impulse = shot.transform.TransformDirection(impulse);
  }
  if (auto* body = shot.GetComponent<rd::RigidBody>()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->AddImpulse(impulse);
  }
}

}  // namespace game
