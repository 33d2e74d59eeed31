#pragma once
// The pickaxe (weapon 27, `Pioche`): three tools from the side's pool — a TNT stick thrown along
// the aim, a rock dropped from above onto the opponent's side, a piston shot out level at the
// opponent. The loaded tool's logo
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
  // Where the rock and the piston appear, from the pickaxe, toward the opponent.
  static constexpr float kRockAhead = 1.5f, kRockAbove = 3.f, kPistonAhead = 0.8f;
  enum Tool { kTnt, kRock, kPiston };

  rd::Handle<rd::GameObject> Logo, TntLogo, RockLogo, PistonLogo;
  rd::Handle<rd::SpriteRenderer> symboleUlt;
  rd::Handle<rd::GameObject> Tnt, Rock, Piston;  // the side's pool, in that order
  rd::Handle<rd::GameObject> opponentTorso;

  Pickaxe() : RandomPowerWeapon(3) {}
  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;
  void OnCooldownReady() override;

 private:
  void ShowLogos(bool loaded);
  rd::GameObject* ToolLogo(int tool) const;
  float TowardOpponent() const;
};

}  // namespace game
