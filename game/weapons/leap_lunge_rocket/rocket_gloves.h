#pragma once
// The boxing gloves (`Gauntlet`, weapon 9), one behaviour per glove. The pair moves as one, led
// by the glove in the steering hand: on the ground the other hand follows the aim; the move
// rushes both gloves along the aim for 29 steps (jets burning), then the gloves vanish as two
// rocket fists fly out and come back, and 39 steps later the gloves are there again. The gloves
// go dark when the move is used and light again when it is ready, 240 steps after the use.
//
// The C++ name differs from the registered one: `Gauntlet` is the gloves' data name, while the
// stone gauntlet (weapon 23) is StoneGauntlet.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/counter_edge.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
class HingeJoint;
}  // namespace rd

namespace game {

class RocketFist;

class RocketGlove final : public WeaponBehaviour {
 public:
  static constexpr int kCooldown = 240;
  static constexpr int kUltSteps = 150;
  static constexpr int kRushEndsAt = 120;  // rushing while UltTime is above this
  static constexpr int kFireAt = 119;
  static constexpr int kBackAt = 80;
  static constexpr float kOtherHandShare = 1 / 1.7f;  // the other hand follows slower than it is steered
  static constexpr float kOwnRushShare = 1 / 1.2f;    // this glove rushes a little behind the other
  static constexpr float kFistImpulse = 25;
  static constexpr float kKnockBackStrength = 1060, kKnockBackRadius = 1.1f;

  static void Fields(RocketGlove& g, rd::FieldReader& f);

  rd::Handle<rd::GameObject> AutreGloves;  // the other glove
  rd::Handle<rd::RigidBody> AutreMain;     // the other hand
  rd::Handle<rd::GameObject> Propulse1, Propulse2;  // this glove's jet, the other glove's
  rd::Handle<rd::GameObject> PunchJet1, PunchJet2;  // the rocket fists
  rd::Handle<rd::HingeJoint> BoomGrab;     // holds the glove in its hand
  float speed = 12;      // rush speed
  float speedMain = 6;   // how fast the other hand follows the aim
  int UltTime = 0;       // steps left of the move
  std::string PowerAbility = "glove_rush", fistClip = "glove_fist_launch";

  bool leads() const { return leads_; }
  bool glovesShown() const { return glovesShown_; }

  // The attack button presses both gloves; the pair makes one move, counted once, by the leader.
  void DoAttack() override;
  void Start() override;
  void OnDisable() override;

 protected:
  void SpecialMove() override;
  // An armed gesture fires even while the move recharges (arming needs the move ready).
  bool MoveAvailable() const override { return leads_ && (Cooldown <= 0 || gesture.PowerHitReady); }
  void WeaponStep() override;
  void OnCooldownReady() override;

 private:
  void FindPair();
  void FollowWithOtherHand();
  void StepMove();
  void Rush();
  void FireFists();
  void ShowGloves(bool shown);
  void Tint(const rd::Color& c);
  void Burn(bool on);
  RocketFist* Fist(const rd::Handle<rd::GameObject>& o) const;
  bool leads_ = true;
  bool glovesShown_ = true;
};

}  // namespace game
