#pragma once
// The pickaxe (weapon 27, `Pioche`): three tools from the side's pool — a TNT stick thrown along
// the aim, a rock dropped beside the pickaxe, a piston pushed out of it. The loaded tool's logo
// shows while it is ready; after a use the ultimate symbol shows through a 150-step cool-down,
// at whose end a new tool is drawn (so no tool can be spammed, and the redraw always comes).
#include <string>

#include "engine/core/object.h"
#include "game/weapons/random_power/random_power.h"

namespace rd {
class SpriteRenderer;
}

namespace game {

class Pickaxe final : public RandomPowerWeapon {
 public:
  static void Fields(Pickaxe& p, rd::FieldReader& f);

  static constexpr int kCooldown = 150, kWeaponNumber = 27;
  enum Tool { kTnt, kRock, kPiston };

  rd::Handle<rd::GameObject> Logo, TntLogo, RockLogo, PistonLogo;
  rd::Handle<rd::SpriteRenderer> symboleUlt;
  rd::Handle<rd::GameObject> Tnt, Rock, Piston;  // the side's pool, in that order

  Pickaxe() : RandomPowerWeapon(3) {}
  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;
  void OnCooldownReady() override;

 private:
  void ShowLogos(bool loaded);
  rd::GameObject* ToolLogo(int tool) const;
};

}  // namespace game
