#pragma once
// Marks an arena template with its arena number and the level that unlocks it. No behaviour: the
// catalogue and the gallery read it.
#include <string>

#include "engine/core/behaviour.h"

namespace game {

class map final : public rd::Behaviour {
 public:
  int MapNum = 0;
  int LevelADebloquer = 0;
  std::string title;  // shown in galleries and debug logs
};

}  // namespace game
