#pragma once
// What the guns, launchers and beams share on top of the weapon shape: the side is taken from
// the fighter holding the weapon (one prefab serves both copies), shots are restarted at the
// weapon and pushed in their own frame, the muzzle flash and the recoil that shoves the weapon
// back along the aim. Each member adds its normal shots and its special move.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
class ParticleEmitter;
}  // namespace rd

namespace game {

class Shooter : public WeaponBehaviour {
 public:
  static void Fields(Shooter& s, rd::FieldReader& f);

  rd::Vec2 BulletSpeed;  // push given to a shot in its own frame
  float Speed = 10;      // shot speed
  float recoil = 0;      // recoil strength (`speed` in the data)
  rd::Handle<rd::ParticleEmitter> effectSkill;  // muzzle flash, played on every shot
  std::string PowerAbility, PowerAbilityBigShot;
  std::vector<rd::Handle<rd::GameObject>> arrow;  // the normal shots' pool
  rd::Handle<rd::GameObject> SuperBullet;         // the special move's shot
  int CoolDownShoot = 0;                          // steps since the last normal shot
  int ShootNumber = 0;  // shots in the current burst
  int ReloadTime = 0;   // steps of reload left
  // Frozen axes are cleared at the start of every step, so a freeze a move sets lasts one step.
  bool clearAxesEachStep = false;

  void Start() override;
  void FixedUpdate() override;

 protected:
  // Hides, places at the weapon turned by `turn` degrees, shows and pushes the shot by `impulse`
  // in its own frame.
  void FireShot(rd::GameObject& shot, float turn, rd::Vec2 impulse);
  // Moves the weapon body to its position + Power × recoil × factor × step length.
  void Recoil(float factor);
  void MuzzleFlash();
  void ClearFrozenAxes();
  // The normal shots' rule: after the warm-up, while the stick is held, once `gap` steps have
  // passed since the last one (counted even when the pool is empty).
  bool NormalShotDue(int gap);
  bool NormalShotDue(int gap, bool warmedUp);
  // Burst fire: the reload counts down; a shot is due every kBurstGap steps while held, and after
  // kBurstShots shots the weapon reloads for kBurstReload steps. Returns the bullet to fire (taken
  // from `arrow`), or null when none is due or the pool is empty. `warmedUp` is the weapon's own
  // warm-up rule.
  static constexpr int kBurstGap = 40, kBurstShots = 4, kBurstReload = 110;
  rd::GameObject* TakeBurstShot(bool warmedUp);
  float StepLength() const;
};

// The first shot of the list that is not out, or null.
rd::GameObject* FirstFreeShot(const std::vector<rd::Handle<rd::GameObject>>& shots);
// Whether the weapon is held by the red fighter: the fighter it hangs under has the red
// steering hand "bout2".
bool HeldByRed(const rd::GameObject& weapon);

}  // namespace game
