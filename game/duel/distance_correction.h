#pragma once
// Puts its object back where it was when enabled, each time it is switched off (so a part that a
// weapon hides and shows again returns to its place on the fighter).
#include "engine/core/behaviour.h"

namespace game {

class DistanceCorrection final : public rd::Behaviour {
 public:
  rd::Vec2 InitPosition;
  float InitRotation = 0;

  void Start() override { Remember(); }
  void OnEnable() override { Remember(); }
  void OnDisable() override;

 private:
  void Remember();
};

}  // namespace game
