#pragma once
// Fits the fight scene's fighters with their wings' bonuses, once, as the scene wakes: each wing
// object ("Wing 1" … "Wing 4" on the torso) gets its WingController from the table below, a heal
// effect of its own, and each fighter one shield bubble for its shield wings. The fighter prefabs
// stay plain drawings, so every place that builds a fighter without the weapons still can.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab_ref.h"
#include "game/weapons/wings/wing_controller.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

struct WingBonus {
  WingType type = WingType::Healing;
  int numberWing = 1;
  float timeReload = 8;
};

class WingFitter final : public rd::Behaviour {
 public:
  static void Fields(WingFitter& w, rd::FieldReader& f);

  std::vector<WingBonus> wings;  // wing 1 first
  rd::PrefabRef healEffect, shield;

  void Awake() override;
  // Fits one fighter (its root); a fighter already fitted is left as it is.
  void Fit(rd::GameObject& fighter);
};

}  // namespace game
