#pragma once
// An object that hides itself a number of physics steps after it is shown: a shot, an effect,
// the fighter's shield bubble. Other code lengthens or shortens a life by writing `time`: a
// negative value adds steps. On the shield it is the lifetime the fighter's controller shortens
// when the shield is raised again too soon.
#include "engine/core/behaviour.h"
#include "game/duel/shield_parts.h"

namespace rd {
class FieldReader;
}

namespace game {

class DestroyInTime final : public rd::Behaviour, public IShieldLifetime {
 public:
  static void Fields(DestroyInTime& d, rd::FieldReader& f);

  int time = 0;
  int timeToDeactivate = 100;

  void OnEnable() override { time = 0; }
  void FixedUpdate() override;

  int shieldLifeSteps() const override { return timeToDeactivate; }
  void SetShieldLifeSteps(int steps) override { timeToDeactivate = steps; }
};

}  // namespace game
