#pragma once
// A mine: touched by a fighter's body or a weapon part it clicks and changes colour, and three
// physics steps later it is gone and its explosion stands where it was. Once a round.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/arenas/hazards/hazard_support.h"

namespace rd {
class FieldReader;
}

namespace game {

class Trap final : public rd::Behaviour {
 public:
  static constexpr int kFuseSteps = 2;  // it goes off when the count passes this
  static constexpr float kClickVolume = 0.2f;
  rd::Handle<rd::GameObject> mineObject;
  bool triggered = false;
  int timeDisappear = 0;
  rd::Color ColorGrenade{1, 0.2f, 0.1f, 1};
  rd::Handle<rd::GameObject> Blast;
  std::string PowerAbility = "power_up";

  static void Fields(Trap& t, rd::FieldReader& f);

  void Start() override { Arm(); }
  void OnEnable() override { Arm(); }
  void OnDisable() override { Arm(); }
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override { Touch(c); }
  void OnTriggerEnter(const rd::Collision& c) override { Touch(c); }

 private:
  void Arm();
  void Touch(const rd::Collision& c);
  void PaintMine(rd::Color color);
  EffectSound sound_;
};

}  // namespace game
