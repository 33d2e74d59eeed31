#pragma once
// A growth pickup: the first blue weapon part (layer 9) or red fighter part (layer 11) to reach
// it takes it, and every part of that fighter grows by 1.3 in width and height. Once a round.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class CollideResetJump final : public rd::Behaviour {
 public:
  static constexpr float kGrowth = 1.3f;
  static constexpr int kBlueWeaponLayer = 9;
  bool mutation = true;
  rd::Handle<rd::GameObject> Stickman;

  static void Fields(CollideResetJump& c, rd::FieldReader& f);

  void OnTriggerEnter(const rd::Collision& c) override;
};

}  // namespace game
