#pragma once
// The axe (`Hache`, weapon 19): its move leaps the fighter up for 20 steps and slams it down for
// 39, the axe on its side's special layer; the first time the axe then meets the ground it raises
// a rock wall (`Montagne`) there and opens a short hit box. 120 steps after the use the axe is
// back on its side's weapon layer and the fighter's torso may turn again. The ground is felt by a
// sensor of its own at the blade, kept on the ghost layer: it meets the ground and walls but never a
// fighter, so it cannot wound one without the blade touching it.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/saber_shield_staff/upright_hold.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class Collider;
class FieldReader;
}  // namespace rd

namespace game {

class Axe final : public WeaponBehaviour {
 public:
  static constexpr int kCooldown = 270;
  static constexpr int kLeapEndsAt = 250;     // leaping while the cool-down is above this
  static constexpr int kSlamEndsAt = 210;     // then slamming down while above this
  static constexpr int kImpactFrom = 244;     // the ground counts from the 26th step on
  static constexpr int kBackOnLayerAt = 150;
  static constexpr float kLeapSide = 150, kLeapUp = 1000, kSlamDown = -300, kAxeDown = -500;
  static constexpr float kHitBoxSeconds = 1.5f;
  static constexpr float kWallSink = 0.2f;

  static void Fields(Axe& a, rd::FieldReader& f);

  rd::Handle<rd::GameObject> Montagne, effectSkill;
  rd::Handle<rd::Collider> boxEffect;
  rd::Handle<rd::Collider> groundSensor;  // the trigger that feels the ground
  bool Impact = false;  // the wall of this use is up
  std::string PowerAbility;

  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(const rd::Collision& c) override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void SetSpecialLayer(bool special);
  void RaiseWall(rd::Vec2 at);
  UprightHold hold_;
};

}  // namespace game
