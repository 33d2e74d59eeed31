#pragma once
// The knife: no handling force of its own (the hand swings it); its special move throws a slash
// along the aim, and the slash carries its thrower through the opponent to where it has flown
// (TeleportKnife). Three slashes come 20 steps apart, then the knife rests 250 steps. While the
// slash from an earlier use is still out, a use throws nothing but still counts toward the three.
#include <string>

#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
class ParticleEmitter;
class PointForce;
class CircleCollider;
class SpriteRenderer;
}  // namespace rd

namespace game {

class Knife final : public WeaponBehaviour {
 public:
  static void Fields(Knife& k, rd::FieldReader& f);

  static constexpr int kSlashCooldown = 20, kRestCooldown = 250;
  static constexpr int kSlashesBeforeRest = 3;
  // While the cool-down is at least this (the rest after the third slash) the aim holds still.
  static constexpr int kAimHeldFrom = 150;
  static constexpr float kSlashImpulse = 50;
  static constexpr float kKnockBackStrength = 1006, kKnockBackRadius = 1.2f;

  rd::Handle<rd::GameObject> SliceKnife;  // carries TeleportKnife
  int numberOfUlt = 0;                    // slashes since the last rest
  rd::Handle<rd::ParticleEmitter> effectSkill;
  rd::Handle<rd::SpriteRenderer> knifeSprite;  // coloured by side while ready, white once rested
  rd::Handle<rd::PointForce> KnockBack;
  rd::Handle<rd::CircleCollider> KnockBackTaille;
  std::string PowerAbility = "knife_slash";

  void Start() override;

 protected:
  void SpecialMove() override;
  void WeaponStep() override;

 private:
  void ThrowSlash();
};

}  // namespace game
