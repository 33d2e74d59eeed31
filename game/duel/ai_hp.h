#pragma once
// A simple survival enemy: it wanders after player 1, turns its sprite the way it steers, and is
// knocked out by the first weapon that touches it (one point of survival score) or by running into
// player 1 (which costs player 1 some health). It vanishes a moment after the knock-out; a pool
// may enable it again, a little faster each time.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
class RigidBody;
}  // namespace rd

namespace game {

class PlayerDirection;
class FighterHealthBar;

class Ai_HP final : public rd::Behaviour {
 public:
  static void Fields(Ai_HP& a, rd::FieldReader& f);
  static constexpr float kContactDamage = 0.15f;
  static constexpr float kTopSpeed = 7.5f, kSpeedStep = 0.5f;
  static constexpr int kVanishCount = 3;

  rd::Handle<PlayerDirection> MovementAi;
  bool HasTouch = false;
  rd::Handle<rd::RigidBody> rb;
  float angleRot = 0;
  int time = kVanishCount;
  rd::Handle<rd::GameObject> eyesNormal, eyesDead;
  rd::Handle<FighterHealthBar> PlayerHealth;

  // Every 0.4 s: counts down to the vanishing once hit, else faces the steering direction.
  void faceMovement();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& collision) override;

 private:
  void KnockOut();
  void ShowEyes(bool alive);
};

}  // namespace game
