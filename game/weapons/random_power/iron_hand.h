#pragma once
// The iron hand (weapon 29): three powers — a flamethrower that spits fireballs every 15 steps
// for nearly two seconds, a jet flight that lifts the fighter while the stick points down, and a
// laser bolt fired along the aim. The indicator shows the loaded power's colour (fainter while
// ready, faint white after a use). The cool-down is 140 steps, 100 after a flight.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/random_power/random_power.h"

namespace rd {
class SpriteRenderer;
}

namespace game {

class IronHand final : public RandomPowerWeapon {
 public:
  static void Fields(IronHand& h, rd::FieldReader& f);

  static constexpr int kCooldown = 140, kFlightCooldown = 100;
  static constexpr int kFlameGap = 15, kFlameEnd = 30, kFlameUnfreeze = 125, kFlightEnd = 20;
  static constexpr float kLaserPush = 140, kFireballPush = 40;
  enum Ability { kFlame, kFlight, kLaser };

  rd::Handle<rd::GameObject> Flamme, FlammeEffect, Propulsion, Laser;
  rd::Handle<rd::SpriteRenderer> Indic;
  bool flametrow = false, Flight = false;
  // The jet's lift per unit of downward aim, times 1.5 (our fighters weigh about 33 units, so
  // the lift is set in the data to carry them).
  float flightLift = 270;
  std::string PowerAbilityFire, PowerAbilityFly, PowerAbilityLaser;

  IronHand() : RandomPowerWeapon(3) {}
  void Start() override;
  static rd::Color PowerColour(int power);

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void ShowTurned(rd::GameObject& effect);
  void FlameStep();
  void FlightStep();
  void Colour(float alpha, bool loaded);
  float turn_ = -90;  // effects' turn from the hand, mirrored for red
};

}  // namespace game
