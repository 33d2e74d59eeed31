#pragma once
// Marks a joint-outline object of a fighter (the ring drawn over an elbow or a knee). The round
// set-up recolours these on a black fighter and removes them when outlines are off.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace game {

class Articulation final : public rd::Behaviour {
 public:
  // Colours every sprite on this object.
  void SetColor(rd::Color color);
};

}  // namespace game
