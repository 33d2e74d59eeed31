#pragma once
// A rock that grows out of the ground each time it is shown: quickly at first, levelling off at
// rationGrossi times Maxtaille high and 1 / rationTaille as wide. MontagneApp is the trigger that
// raises it where something lands.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/arenas/hazards/hazard_support.h"

namespace rd {
class FieldReader;
}

namespace game {

class Montagne final : public rd::Behaviour {
 public:
  float taille = 0;
  float Maxtaille = 0.1f;
  float rationTaille = 2;
  float rationGrossi = 10;
  bool HasSound = false;
  std::string PowerAbility = "hit_heavy";

  static void Fields(Montagne& m, rd::FieldReader& f);

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  EffectSound sound_;
};

class MontagneApp final : public rd::Behaviour {
 public:
  rd::Handle<rd::GameObject> Montagne, MontagneCollision;

  static void Fields(MontagneApp& m, rd::FieldReader& f);

  void OnCollisionEnter(const rd::Collision&) override { Raise(); }
  void OnTriggerEnter(const rd::Collision&) override { Raise(); }
  void Raise();
};

}  // namespace game
