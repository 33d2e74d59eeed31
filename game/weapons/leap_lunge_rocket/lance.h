#pragma once
// The lance (`Lance`, weapon 20): its move stabs again and again for 70 steps. The lance slides
// along its shaft through the hand: forward strokes (pushed along the aim, a sound each) until the
// grip is far back on the shaft, back strokes at two thirds of the speed until it is near the
// butt, and so on; the lance's turn is held meanwhile. Then the grip returns to rest.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/counter_edge.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class HingeJoint;
}  // namespace rd

namespace game {

class Lance final : public WeaponBehaviour {
 public:
  static constexpr int kCooldown = 200;
  static constexpr int kThrustEndsAt = 130;  // stabbing while the cool-down is above this
  static constexpr int kAimFrozenFrom = 150;
  static constexpr float kFarGrip = 0.65f, kRestGrip = -0.1f;
  static constexpr float kStrokePush = 5;

  static void Fields(Lance& l, rd::FieldReader& f);

  rd::Handle<rd::HingeJoint> JointManche;
  float NewAnchorSpeed = 0.08f;  // how far the grip slides a step
  float grip = kRestGrip;        // where the hand holds the shaft, from the rest point along the shaft
  bool AvantArriere = false;     // moving back
  bool avant = false;            // this forward stroke's sound has played
  std::string PowerAbility;

  void Start() override;
  void OnDisable() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void Stroke();
  void PlaceGrip(float at);
  void EndThrust();
  CounterEdge thrustEnd_{kThrustEndsAt};
  int restingConstraints_ = 0;
  bool thrusting_ = false;
};

}  // namespace game
