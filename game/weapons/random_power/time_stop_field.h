#pragma once
// The gauntlet's time stop (`Ralentissement`): while shown, every body of the other fighter
// within its radius loses most of its speed each step, as if time had nearly stopped for it.
#include "engine/core/behaviour.h"

namespace rd {
class FieldReader;
}

namespace game {

class TimeStopField final : public rd::Behaviour {
 public:
  static void Fields(TimeStopField& t, rd::FieldReader& f);

  float radius = 3;
  float keep = 0.15f;  // share of its speed a caught body keeps each step

  void FixedUpdate() override;
};

}  // namespace game
