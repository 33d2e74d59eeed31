#pragma once
// What the random-power weapons share: one power is loaded at a time, drawn uniformly, and an
// indicator on the weapon shows it by colour; the special move fires the loaded power, then a new
// one is drawn. They steer with last step's stick. A weapon held in two hands carries the
// behaviour on both copies: only the first copy (the attack button's) fires, the other stays
// still.
#include <string>

#include "engine/core/math.h"
#include "game/weapons/guns_beams/shooter.h"

namespace game {

class RandomPowerWeapon : public Shooter {
 public:
  int StatePower = 0;

  explicit RandomPowerWeapon(int powers) : powers_(powers) { handlingFromLastStep = true; }
  void Start() override;
  int powers() const { return powers_; }
  // The attack button reaches both copies of a pair: the still one ignores it.
  void DoAttack() override {
    if (enabled()) Shooter::DoAttack();
  }

 protected:
  // A uniform draw over every power, from the weapons' own random stream.
  int DrawPower();
  // Whether this copy is the second object of a two-hand pair (weapon number given).
  bool IsSecondCopy(int weaponNumber) const;

 private:
  int powers_;
};

}  // namespace game
