/*
 * Takes a survival enemy from being enabled through its knock-out to going inactive. HasTouch
 * splits its life in two: while it is false, the repeating faceMovement turns the sprite and a
 * collision can still count; once KnockOut sets it, the same tick counts time down until
 * FixedUpdate deactivates the object. OnEnable and OnDisable restore the state for the next use.
 */
#include "game/duel/ai_hp.h"

#include <cmath>
#include <numbers>

#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "game/core/layer.h"
#include "game/duel/ai_brain.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

bool IsWeapon(const rd::Collision& c) { return c.otherTag == "arme" || (c.other && c.other->name == "arme"); }

}  // namespace

// Enemies come from pools long after the scene was built, so each brings its own decisions.
void Ai_HP::Awake() {
  PlayerDirection* mover = MovementAi ? MovementAi.get() : gameObject().GetComponent<PlayerDirection>();
  if (mover && !mover->gameObject().GetComponent<IOpponentBrain>()) mover->gameObject().AddComponent<AiBrain>();
}

void Ai_HP::Start() {
  if (!rb) rb.Reset(gameObject().GetComponent<rd::RigidBody>());
  InvokeRepeating(0.7f, 0.4f, [this] { faceMovement(); });
}

void Ai_HP::faceMovement() {
  if (HasTouch) {
    // From 3 the count needs four ticks to fall below zero, at -1.
    time -= 1;
    return;
  }
  const PlayerDirection* mover = MovementAi.get();
  if (!mover) return;
  const rd::Vec2 d = mover->direction;
  // Up, (0, 1), is 90 degrees, so an angleRot of 90 leaves the sprite unrotated; a zero direction
  // reads as 0 degrees, like steering right.
  const float degrees = std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float>;
  transform().SetRotation(degrees - angleRot);
}

void Ai_HP::OnEnable() {
  HasTouch = false;
  ShowEyes(true);
  PlayerDirection* mover = MovementAi.get();
  if (!mover) return;
  mover->SetEnabled(true);
  if (mover->speed < kTopSpeed) mover->speed += kSpeedStep;
}

// Without this the count would still be below zero on the next enabling, and FixedUpdate would
// switch the enemy off again.
void Ai_HP::OnDisable() { time = kVanishCount; }

void Ai_HP::FixedUpdate() {
  if (time < 0) gameObject().SetActive(false);
}

void Ai_HP::OnCollisionEnter(const rd::Collision& collision) {
  if (HasTouch) return;
  FighterHealthBar* player = PlayerHealth.get();
  // Tested before the layer, so a weapon on the BlueFighter layer knocks the enemy out without
  // costing health.
  if (IsWeapon(collision)) {
    KnockOut();
    if (player && !player->dead()) player->TimeRecord += 1;
  } else if (AsLayer(collision.otherLayer) == Layer::BlueFighter) {
    if (player) player->TakeDamage(kContactDamage);
    KnockOut();
  }
}

void Ai_HP::KnockOut() {
  HasTouch = true;
  if (PlayerDirection* mover = MovementAi.get()) mover->SetEnabled(false);
  time = kVanishCount;
  ShowEyes(false);
}

void Ai_HP::ShowEyes(bool alive) {
  if (rd::GameObject* normal = eyesNormal.get()) normal->SetActive(alive);
  if (rd::GameObject* dead = eyesDead.get()) dead->SetActive(!alive);
}

void Ai_HP::Fields(Ai_HP& a, rd::FieldReader& f) {
  f.Ref("MouvementAi", &a.MovementAi)
      .Ref("rb", &a.rb)
      .Float("angleRot", &a.angleRot, -360, 360)
      .Ref("yeuxNormal", &a.eyesNormal)
      .Ref("yeuxMort", &a.eyesDead)
      .Ref("JoueurVIe", &a.PlayerHealth);
}

}  // namespace game
