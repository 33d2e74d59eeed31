#pragma once
// The guitar (weapon 13, `Guitarre`): three powers behind a 150-step cool-down — a laser that
// follows the guitar, an updraft that lifts the other fighter, and a burst of hurting notes. Its
// symbol is coloured by the loaded power while ready (red, green, magenta) and white after use.
// For the 89 steps after a use the updraft and the laser stay with the guitar.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/random_power/random_power.h"
#include "game/weapons/weapon_effect_helpers.h"

namespace rd {
class SpriteRenderer;
}

namespace game {

class Guitar final : public RandomPowerWeapon {
 public:
  static void Fields(Guitar& g, rd::FieldReader& f);

  static constexpr int kCooldown = 150, kFollowAbove = 60, kBlockSteps = 80;
  enum Ability { kLaser, kUpdraft, kNotes };

  rd::Handle<rd::GameObject> Laser, UpSouffle, RandomAttackNote;
  rd::Handle<rd::SpriteRenderer> symboleUlt;
  std::string PowerAbilityATTACK, PowerAbilityMONTE, PowerAbilitySTAGNE;
  LaserFollower follower;

  Guitar() : RandomPowerWeapon(3) { usedColour = kUsedWhite; }
  void Start() override;
  static rd::Color PowerColour(int power);

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void ColourSymbol();
  void ShowAt(const rd::Handle<rd::GameObject>& effect);
};

}  // namespace game
