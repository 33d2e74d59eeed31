#pragma once
// Fills the label on its object with a string of the game's tables at start, so the fight's
// panels speak the player's language while the prefab keeps a readable English placeholder.
#include <string>

#include "engine/core/behaviour.h"

namespace game {

class LocalizedText final : public rd::Behaviour {
 public:
  std::string key;

  void Start() override;
};

}  // namespace game
