/*
 * Fires single pooled shots on the base class's gap rule, and one super bullet as the special
 * move. Both write their own speed into the shared BulletSpeed.y before firing, so neither
 * inherits the other's.
 */
#include "game/weapons/guns_beams/sniper.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/duel/collision_weapon.h"

namespace game {

Sniper::Sniper() {
  readyRed = kReadyRedAlt;
  usedColour = kUsedBlack;
}

void Sniper::WeaponStep() {
  if (!normalShots || !NormalShotDue(kShotGap)) return;
  rd::GameObject* bullet = FirstFreeShot(arrow);
  if (!bullet) return;
  if (auto* hits = bullet->GetComponent<CollisionWeapon>()) hits->DAMAGE = kShotDamage;
  MuzzleFlash();
  PlayClip(PowerAbility);
  BulletSpeed.y = Speed;
  FireShot(*bullet, 0, BulletSpeed);
  Recoil(0.5f);
}

void Sniper::SpecialMove() {
  MuzzleFlash();
  PlayClip(PowerAbilityBigShot);
  Cooldown = kCooldown;
  BulletSpeed.y = SpeedUltime;
  // The impulse is in the shot's own frame, so the half turn sends a positive SpeedUltime opposite
  // to a normal shot.
  if (rd::GameObject* shot = SuperBullet.get()) FireShot(*shot, 180, BulletSpeed);
  Recoil(1);
}

void Sniper::Fields(Sniper& s, rd::FieldReader& f) {
  Shooter::Fields(s, f);
  f.Float("SpeedUltime", &s.SpeedUltime, -1e5f, 1e5f);
}

}  // namespace game
