#pragma once
// The shuriken: three uses throw a spinning star along the aim (50 steps apart); the fourth is a
// ghost dash: the fighter, weapon and all, turns invisible and intangible and the weapon is flung
// along the aim with twenty times its handling for 118 steps, after which the next three throws
// come round again. Its indicators change on the step the cool-down runs out: the throw sign
// while throws are left, the dash sign when the dash is next.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/ghost_mode.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
class SpriteRenderer;
}  // namespace rd

namespace game {

class Shuriken final : public WeaponBehaviour {
 public:
  static void Fields(Shuriken& s, rd::FieldReader& f);

  static constexpr int kThrowsBeforeDash = 3;
  static constexpr int kThrowCooldown = 50, kDashCooldown = 125;
  static constexpr int kDashSteps = 120;  // the dash ends as this counts from 3 to 2
  static constexpr float kThrowImpulse = 21, kDashImpulse = 50, kDashFactor = 20;

  int NumberShuriken = 0;  // throws since the last dash
  rd::Handle<rd::GameObject> Montagne;  // the thrown star
  rd::Handle<rd::GameObject> fire;      // the dash's effect
  int FireCooldown = 0;
  rd::Handle<rd::GameObject> FireCooldownIndic;  // the dash is next
  rd::Handle<rd::SpriteRenderer> symboleUlt;     // a throw is ready
  std::string PowerAbility = "shuriken_throw", PowerAbilityUltime = "shuriken_dash";

  bool dashing() const { return ghost_.active(); }

  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;
  void OnCooldownReady() override;

 private:
  void Throw();
  void Dash();
  void EndDash();
  void SetOwnCollider(bool on);
  GhostMode ghost_;
};

}  // namespace game
