#pragma once
// The portal gun (weapon 16): each special move fires one portal of the side's linked pair,
// alternating, the second one first; the pair's own behaviour (the arenas' Portal) sends a body
// entering one portal out of the other. The gun is steered by a pull on a point five units ahead
// of it along the stick, and holds no frozen axis past a step.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/guns_beams/shooter.h"

namespace game {

class PortalGun final : public Shooter {
 public:
  static void Fields(PortalGun& p, rd::FieldReader& f);

  static constexpr int kCooldown = 20, kWeaponNumber = 16;
  static constexpr float kPullAhead = 5;

  rd::Handle<rd::GameObject> SuperBullet1, SuperBullet2;  // the side's pair, from its pool
  bool TimePortal = false;  // which portal goes next: false the second, true the first
  std::string PowerAbility1, PowerAbility2;

  PortalGun() { clearAxesEachStep = true; }
  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  float pullHandling_ = 0;
};

}  // namespace game
