#pragma once
// The bomb (weapon 15): its special move throws the next bomb of the side's pool along the aim,
// spinning, with a small kick back. No normal shots.
//
// On each bomb of the pool, BombFuse (`BombExplosion` in the data) shortens the fuse: touching
// anything but the ground triples the time already burnt, so a bomb bouncing off a wall or a
// fighter goes off three times sooner. When the fuse runs out the bomb hides and its blast
// (BombBlast) goes off where it was: the blast lives outside the bomb so it outlasts it, and it
// starts from its own size and state every time, however often it is reused.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/weapons/guns_beams/shooter.h"
#include "game/weapons/weapon_effect_helpers.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class DestroyInTime;

class Bomb final : public Shooter {
 public:
  static constexpr int kCooldown = 90;
  static constexpr int kWeaponNumber = 15;

  Bomb() { clearAxesEachStep = true; }

 protected:
  void SpecialMove() override;
};

class BombFuse final : public rd::Behaviour {
 public:
  static void Fields(BombFuse& b, rd::FieldReader& f);
  static constexpr int kContactSpeedUp = 3;

  rd::Handle<rd::GameObject> Explosion;
  std::string PowerAbilityEXPLOSE = "bomb_explode";

  void Start() override;
  void OnEnable() override { lit_ = true; }
  void OnDisable() override;
  void OnCollisionEnter(const rd::Collision& c) override;

 private:
  bool lit_ = false;
};

class BombBlast final : public rd::Behaviour {
 public:
  static void Fields(BombBlast& b, rd::FieldReader& f);

  int growSteps = 8;    // from its own size to maxScale times it
  int lifeSteps = 24;   // then it hides
  float maxScale = 3;
  int age = 0;

  void OnEnable() override;
  void OnDisable() override { size_.Restore(); }
  void FixedUpdate() override;

 private:
  ScalePulse size_;
};

}  // namespace game
