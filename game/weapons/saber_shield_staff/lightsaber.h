#pragma once
// The lightsaber pair (`lightsab`, weapon 25): one saber in each hand. Each use switches the
// saber in the steering hand (the main saber) between two single blades and one double blade
// (longer hit box, harder hits, free hinge), and the second saber is put away or brought back.
// Every second the main saber may charge a force power (lightning or push, 2 in 15) that waits,
// glowing, for the next use and is then thrown along the aim.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class BoxCollider;
class FieldReader;
class HingeJoint;
}  // namespace rd

namespace game {

class CollisionWeapon;

// What the saber's hits are worth in one form (the prefab's "singleForm" and "doubleForm").
struct SaberForm {
  float damage, limbKnockback, smallLimbKnockback, weaponKnockback;
  float hingeLimit;  // degrees either way
};

class Lightsaber final : public WeaponBehaviour {
 public:
  static constexpr int kCooldown = 10;
  static constexpr float kDoublePull = 15;  // the double blade follows the stick hard
  static constexpr int kPowerDraws = 15;
  static constexpr int kLightning = 3, kPush = 5;
  // The forms a prefab that names none gets.
  static constexpr SaberForm kSingle{0.03f, 15, 20, 5, 90};
  static constexpr SaberForm kDouble{0.068f, 20, 25, 7, 180};

  static void Fields(Lightsaber& s, rd::FieldReader& f);

  bool MainSabre = false;  // the saber in the steering hand drives the form and the powers
  bool DoubleActive = false;
  rd::Handle<rd::GameObject> AutreSabre, doubleSabreApp;
  rd::Handle<rd::GameObject> forceEclair, forcePunch;            // glow while a power waits
  rd::Handle<rd::GameObject> forceEclairPower, forcePunchPower;  // the released powers
  rd::Vec2 doubleSize{0.16f, 2.75f}, doubleOffset{0, 0.075f};    // the double blade's hit box
  SaberForm singleForm = kSingle, doubleForm = kDouble;
  int power = 0;                // the last draw of the force-power roll
  bool powerAcitavtion = false;  // a force power waits for the next use
  std::string PowerAbility, PowerAbilityElectric, PowerAbilityForcePunch;

  void Start() override;
  // One draw of the roll, a second apart; nothing while a power waits.
  void PowerRandom();

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void FindPair();
  void Toggle();
  void ApplyForm(const SaberForm& form);
  void ReleasePower();
  rd::Vec2 singleSize_, singleOffset_;
  rd::Handle<rd::BoxCollider> box_;
  rd::Handle<rd::HingeJoint> hinge_;
  rd::Handle<CollisionWeapon> stats_;
};

}  // namespace game
