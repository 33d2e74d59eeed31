#pragma once
// Keeps the menu's background duel under the music: while it lives, every effect sound (blows,
// swings, steps) plays at `level` of its own volume; the fight scenes get their full level back.
#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"

namespace game {

class MenuDuelVolume final : public rd::Behaviour {
 public:
  static void Fields(MenuDuelVolume& v, rd::FieldReader& f);  // its designer fields
  float level = 0.25f;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
