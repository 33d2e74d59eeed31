#pragma once
// The katana's power stance: the special move lights the blade's flame and swings it with ten
// times its handling force for 148 steps; the move is ready again 375 steps after it started.
// The fire blade's other objects ("FireBlade2") carry the same stance with their own effect.
// The stance sets the handling factor rather than multiplying it, so a stance started again while
// one runs (gesture and button together, say) still ends at the blade's own handling.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class Katana : public WeaponBehaviour {
 public:
  static void Fields(Katana& k, rd::FieldReader& f);

  static constexpr int kCooldown = 375;
  static constexpr int kStanceSteps = 150;  // the flame goes out as this counts from 3 to 2
  static constexpr float kStanceFactor = 10;

  rd::Handle<rd::GameObject> fire;  // the stance's effect (`fxSkill` on the fire blade's objects)
  int FireCooldown = 0;
  std::string PowerAbility = "katana_stance";

  bool inStance() const { return handlingScale != 1; }

  void Start() override;
  void FixedUpdate() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  bool insideStep_ = false;
  bool startedThisStep_ = false;
};

// The fire blade's other objects: the same stance under their own name, each a second blade in
// the fighter's other hand. The prefab carries them as children of the leading blade, so they are
// built with it (the side's layer, mirrored for red, hits aimed at the other fighter); at start
// each takes its place in the other hand ("Main 2"), held as a pair's second copy is, and the
// name of its side's second slot in the catalogue ("FireBlade11", "FireBlade22"). Only the
// leading blade answers the attack button: these fire by the release gesture.
class FireBladeStance final : public Katana {
 public:
  static constexpr float kGripLimit = 20;  // degrees it may turn in the hand, as a held weapon

  void Start() override;

 private:
  void TakeOtherHand();
};

}  // namespace game
