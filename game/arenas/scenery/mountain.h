#pragma once
// A rock that grows out of the ground each time it is shown: quickly at first, levelling off at
// growthRatio times maxSize high and 1 / widthRatio as wide. MountainTrigger is the trigger that
// raises it where something lands.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/arenas/hazards/hazard_support.h"

namespace rd {
class FieldReader;
}

namespace game {

class Mountain final : public rd::Behaviour {
 public:
  float currentSize = 0;
  float maxSize = 0.1f;
  float widthRatio = 2;
  float growthRatio = 10;
  bool HasSound = false;
  std::string PowerAbility = "hit_heavy";

  static void Fields(Mountain& m, rd::FieldReader& f);

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  EffectSound sound_;
};

class MountainTrigger final : public rd::Behaviour {
 public:
  rd::Handle<rd::GameObject> Mountain, MountainCollision;

  static void Fields(MountainTrigger& m, rd::FieldReader& f);

  void OnCollisionEnter(const rd::Collision&) override { Raise(); }
  void OnTriggerEnter(const rd::Collision&) override { Raise(); }
  void Raise();
};

}  // namespace game
