#pragma once
// The rocket boots (`Boot`, weapon 8), one behaviour per boot. Worn on both feet, they make the
// legs swing far faster than bare feet. The move kicks the boot upwards and arms it (its jet
// burns while armed): its next
// contact with anything sets off its explosion there (a blast that throws the opponent back),
// once; an explosion still going is not restarted. The boot disarms when the 200-step cool-down
// ends. The attack button kicks both boots; each explodes on its own next contact.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class Leg;

class RocketBoot final : public WeaponBehaviour {
 public:
  static constexpr int kCooldown = 200;
  static constexpr int kAimFrozenFrom = 150;  // the aim memory and the gesture rest while the cool-down is at least this
  static constexpr int kYoyoPowerSteps = 30;
  static constexpr float kLegSwing = 2000;    // degrees per second
  static constexpr float kKnockBackStrength = 1045, kKnockBackRadius = 1.61f;

  static void Fields(RocketBoot& b, rd::FieldReader& f);

  rd::Handle<Leg> vite, vite2;               // the legs, found from the fighter when unset
  rd::Handle<rd::GameObject> ExplosionYoyo;  // the boot's own explosion
  rd::Handle<rd::GameObject> Propulse;       // the jet under the sole, burning while armed
  bool GoOn = false;                         // armed: the next contact explodes
  int yoyoPower = 0;
  float kick = 75;                           // the move's upward impulse on the boot
  std::string PowerAbility = "boot_kick", PowerAbilityExplosion = "boot_explosion";

  void Start() override;
  void OnDisable() override;
  void OnCollisionEnter(const rd::Collision& hit) override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void SwingLegs(bool fast);
  void Explode();
  float baseSwing_[2] = {0, 0};
  bool swinging_ = false;
};

}  // namespace game
