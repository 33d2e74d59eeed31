#pragma once
// The shield a shield wing raises: a bubble of its own (the fighter's held-down shield is another
// object) that rides on the wearer's torso while shown. It sits on its side's weapon layer in its
// side's colour, so it stops the other side's blows and bodies but never its own fighter.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class RigidBody;
}  // namespace rd

namespace game {

class WingShield final : public rd::Behaviour {
 public:
  static void Fields(WingShield& s, rd::FieldReader& f);

  rd::Handle<rd::RigidBody> torso;  // the wearer's torso; found by side when unset
  bool red = false;                 // the side, from the fighter it is built in

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  // Finds its side and torso the first time it is shown (it is built into a fighter after it wakes).
  void SetUp();
  void Follow(bool jump);
  bool setUp_ = false;
};

}  // namespace game
