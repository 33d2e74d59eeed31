#pragma once
// The shield (`Bouclier`) and the great sword (`BusterSword`): a weapon that loads one of two moves
// each time its cool-down runs out, a shock wave sent along the weapon or a charge that drives the
// weapon forward along the aim for 50 steps with the fighter held upright. The shield does one or
// the other (its charge is a bash: the shield grows ×1.7 for 80 steps and drags hard); the great
// sword always sends its wave and, with the charge loaded, charges behind it.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/counter_edge.h"
#include "game/weapons/saber_shield_staff/upright_hold.h"
#include "game/weapons/weapon_effect_helpers.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
}

namespace game {

class ShockWaveWeapon : public WeaponBehaviour {
 public:
  static constexpr int kCooldown = 200;
  static constexpr int kChargeEndsAt = 150;  // the charge runs while the cool-down is above this
  static constexpr float kChargeSpeed = 40;
  static constexpr float kWaveImpulse = 60;

  static void Fields(ShockWaveWeapon& w, rd::FieldReader& f);

  int loadedMove = 0;  // 1: shock wave, 0: charge (the shield's bash)
  rd::Handle<rd::GameObject> Shockwave;
  std::string ShockWaveClip = "shock_wave";
  std::string PowerAbility;
  float waveTurn;  // degrees from the weapon's rotation to the wave's, whose own +y is its path

  void Start() override;
  void OnDisable() override;
  bool charging() const { return hold_.holding(); }

 protected:
  explicit ShockWaveWeapon(float turn) : waveTurn(turn) {}
  void WeaponStep() override;
  void OnCooldownReady() override;
  void SendWave();
  // The family's own step while the charge is loaded (the shield's bash shrinks back).
  virtual void ChargeStep() {}
  // The weapon is put away mid-move: whatever the move changed goes back.
  virtual void CutMove() { hold_.Release(); }

  UprightHold hold_;

 private:
  void DrawMove();
  void Charge();
};

class Shield final : public ShockWaveWeapon {
 public:
  static constexpr float kBashScale = 1.7f;
  static constexpr float kBashDrag = 10000;
  static constexpr int kShrinkAt = 120;

  Shield() : ShockWaveWeapon(-90) {}
  bool grown() const { return pulse_.active(); }

 protected:
  void SpecialMove() override;
  void ChargeStep() override;
  void CutMove() override;

 private:
  void EndBash();
  ScalePulse pulse_;
  CounterEdge shrink_{kShrinkAt};
  bool dragged_ = false;
  float restingDrag_ = 0;
};

class GreatSword final : public ShockWaveWeapon {
 public:
  GreatSword() : ShockWaveWeapon(-180) {}

 protected:
  void SpecialMove() override;
};

}  // namespace game
