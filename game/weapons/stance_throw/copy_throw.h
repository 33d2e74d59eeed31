#pragma once
// The weapons whose special move throws or drops a copy of themselves (`Montagne`), placed at the
// weapon and pushed:
//  - the ice cream drops its rock: turned half round, pushed down its own frame (150 steps);
//  - the spear, held in both hands, throws its copy along the aim (200 steps); its handling
//    pushes the steering arm while the other arm pulls back by `ReculLance`, that arm's hinge
//    free of its limits. Only the copy in the steering hand acts: the other hand's copy only
//    holds the spear.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class IceCream final : public WeaponBehaviour {
 public:
  static void Fields(IceCream& w, rd::FieldReader& f);

  static constexpr int kCooldown = 150;
  static constexpr float kDropImpulse = 30;

  rd::Handle<rd::GameObject> Montagne;
  std::string PowerAbility = "icecream_drop";

  void Start() override;

 protected:
  void SpecialMove() override;
};

class Spear final : public WeaponBehaviour {
 public:
  static void Fields(Spear& w, rd::FieldReader& f);

  static constexpr int kCooldown = 200;
  static constexpr float kThrowImpulse = 25;

  rd::Handle<rd::GameObject> Montagne;
  float ReculLance = 0;  // the other arm's pull back
  std::string PowerAbility = "spear_throw";

  // The other hand's copy never throws.
  void DoAttack() override;
  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;
};

}  // namespace game
