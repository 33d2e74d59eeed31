#pragma once
// The saw ("SCi"), held in both hands: its special move doubles the size of everything the saw
// carries (its blade drawing and teeth, not the saw's own frame, nor a part that is a saw itself)
// for 85 steps with its effect shown; ready again 220 steps after. The growth is set from each
// part's saved size, so a growth started again while one runs still ends at the saw's own size.
// Both hands' copies grow as one saw: the steering hand's copy alone pushes the arm, watches the
// release gesture and answers the attack button, and its move grows the other hand's copy too, so
// one use is one move (the other copy's cool-down and ready sign keep step with it).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/weapons/weapon_effect_helpers.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class Saw final : public WeaponBehaviour {
 public:
  static void Fields(Saw& s, rd::FieldReader& f);

  static constexpr int kCooldown = 220;
  static constexpr int kShrinkAt = 135;  // the growth ends as the cool-down reaches this
  static constexpr float kGrowth = 2;

  rd::Handle<rd::GameObject> skillEffect;
  std::string PowerAbility = "saw_grow";

  bool grown() const { return !pulses_.empty(); }
  // The other hand's copy, which follows this one's moves (null on that copy itself).
  Saw* partner() const { return partner_.get(); }

  void Start() override;
  // The other hand's copy leaves the button to the steering hand's.
  void DoAttack() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void Grow();
  void Shrink();
  bool follows_ = false;  // the other hand's copy
  rd::Handle<Saw> partner_;
  std::vector<ScalePulse> pulses_;
};

}  // namespace game
