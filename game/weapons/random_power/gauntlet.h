#pragma once
// The gauntlet of stones (weapon 23, `InfinityGauntlet`): six powers behind a 200-step cool-down
// — a protective bubble, a black hole that pulls the other fighter in, a meteor shower, a time
// stop, a confusion that skews the other fighter's steering for 100 steps, and a heavy beam.
// The crystal shows the loaded power's colour while ready (its reflection glows then), white
// after a use.
//
// The meteor shower has a spawner of its own, with a short tick, so the power always rains
// meteors in its 3.4 s window on every arena and never touches an arena's own spawner.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/random_power/random_power.h"

namespace rd {
class SpriteRenderer;
}

namespace game {

class MeteorShower;

class StoneGauntlet final : public RandomPowerWeapon {
 public:
  static void Fields(StoneGauntlet& g, rd::FieldReader& f);

  static constexpr int kCooldown = 200, kMeteorsOff = 30, kConfusionEnd = 100;
  static constexpr float kConfusionReach = 5, kBeamPush = 300, kVolume = 0.4f;
  enum Ability { kProtection, kBlackHole, kMeteors, kTimeStop, kConfusion, kBeam };

  rd::Handle<rd::SpriteRenderer> ImageCrystale, ImageReflet;
  rd::Handle<rd::GameObject> Protection, TrouNoir, Ralentissement, Rayon;
  rd::Handle<MeteorShower> MeteorLOL;
  float DirxLol = 0, DiryLol = 0;
  bool ChangePlayer = false;

  StoneGauntlet() : RandomPowerWeapon(6) {}
  void Start() override;
  static rd::Color PowerColour(int power);

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void UsePower(int power);
  void ShowAt(rd::GameObject* effect);
  void Confuse(float dx, float dy);
  void ColourCrystal(rd::Color c);
};

}  // namespace game
