#pragma once
// The magic wand (weapon 5, `Baguette`): three spells, each fired from a pool of its own — bolts,
// crates, and the teleport bolt that carries the caster to where it flies. The wand's trail is
// coloured by the loaded spell (red, green, blue). A spell whose pool is all out fires nothing
// but still costs the 100-step cool-down and draws the next spell.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/weapons/random_power/random_power.h"

namespace rd {
class ParticleEmitter;
}

namespace game {

class Wand final : public RandomPowerWeapon {
 public:
  static void Fields(Wand& w, rd::FieldReader& f);

  static constexpr int kCooldown = 100, kWeaponNumber = 5;
  enum Spell { kBolt, kCrate, kTeleport };

  float speed = 1;  // spell push strength
  std::vector<rd::Handle<rd::GameObject>> caisse, Teleportation;  // `arrow` holds the bolts
  rd::Handle<rd::ParticleEmitter> TrailBaguette;
  std::string PowerAbilityAttack, PowerAbilityShield, PowerAbilityTeleport;

  Wand() : RandomPowerWeapon(3) {}
  void Start() override;
  static rd::Color SpellColour(int spell);

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void ColourTrail();
};

}  // namespace game
