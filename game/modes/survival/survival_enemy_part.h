#pragma once
// One body part of a survival enemy: a weapon striking it faster than the enemy's impact power
// knocks the enemy out; touching the player's body costs the player a little health and now and
// then throws the player back.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
}

namespace game {

class AISurvival;

class SurvivalEnemyPart final : public rd::Behaviour {
 public:
  static void Fields(SurvivalEnemyPart& p, rd::FieldReader& f);
  static constexpr float kTouchDamage = 0.014f;
  static constexpr float kKnockBack = 1000;   // the push on the player's touched part, one step
  static constexpr int kKnockBackOneIn = 4;

  rd::Handle<AISurvival> enemy;  // the enemy's root; found above the part when unset

  void Start() override;
  void OnCollisionEnter(const rd::Collision& c) override;

 private:
  void HurtPlayer(const rd::Collision& c);
};

}  // namespace game
