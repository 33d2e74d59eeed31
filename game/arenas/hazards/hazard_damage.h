#pragma once
// The one way an arena piece hurts: whichever fighter's body part touches it (a contact or a
// trigger) loses `damage` health from its own side's bar, found by the part's layer. Each side
// then has `lockSteps` physics steps of grace, so a fighter lying on spikes or standing in a beam
// is hurt at a steady rate rather than at every step of every touching limb. A blast (lifeSteps
// above 0) hides itself that many physics steps after it is shown.
#include <array>

#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class HazardDamage final : public rd::Behaviour {
 public:
  float damage = 0.1f;  // health taken per hit; a full bar is 1
  int lockSteps = 25;
  int lifeSteps = 0;  // 0: stays

  static void Fields(HazardDamage& h, rd::FieldReader& f);

  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override { Touch(c.otherLayer); }
  void OnTriggerEnter(const rd::Collision& c) override { Touch(c.otherLayer); }

  // Hurts the fighter of that layer unless its lock runs; false when nothing was taken.
  bool Touch(int layer);

 private:
  std::array<int, 2> locks_{0, 0};  // blue, red
  int age_ = 0;
};

}  // namespace game
