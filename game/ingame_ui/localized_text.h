#pragma once
// Fills the label on its object with a string of the game's tables at start, so the fight's
// panels speak the player's language while the prefab keeps a readable English placeholder.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"

namespace game {

class LocalizedText final : public rd::Behaviour {
 public:
  static void Fields(LocalizedText& t, rd::FieldReader& f);  // its designer fields
  std::string key;

  void Start() override;
};

}  // namespace game
