/*
 * Runs the shared part of a weapon each physics step in a fixed order: cool-down, stick, handling
 * force, release gesture, special move, indicator colour, then the family's own step. The gesture
 * leaves its result in gesture.directionChosen, which is either served in the same step or kept
 * for the attack button. Both ways end in FireSpecialMove, which counts the move before running
 * it.
 */
#include "game/weapons/weapon_shape.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_parameter.h"
#include "game/core/layer.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"
#include "game/weapons/move_tally.h"

namespace game {

// PlayerOneOrTwo must be right before this runs, since it decides whose parts are looked up.
// Handles that are already set are kept, but parts is always looked up.
void WeaponBehaviour::Start() {
  if (!gManager) gManager = GameManager::Existing();
  parts = FighterParts::Of(world(), !PlayerOneOrTwo);
  if (!DirPlayer) DirPlayer = parts.controller;
  if (!rb) rb.Reset(gameObject().GetComponent<rd::RigidBody>());
  if (!source)
    if (rd::GameObject* effects = world().Find("SoundEffect", true)) source.Reset(effects->GetComponent<rd::AudioSource>());
}

void WeaponBehaviour::FixedUpdate() {
  // A cool-down of 3 calls OnCooldownReady on the third step. At 0 the first test fails, so the
  // counter stops there and the call is not repeated.
  if (Cooldown > 0 && --Cooldown == 0) OnCooldownReady();
  // Saved before ReadStick overwrites direction; handlingFromLastStep depends on it.
  lastDirection = direction;
  ReadStick();
  PushBody();
  if (FreezeCounter() <= freezeAbove) gesture.Step(direction, JoystickOnZero, MoveAvailable());
  else ++gesture.timeFirstAttack;  // the warm-up runs on while the gesture is not watched
  ServeGesture();
  ColourIndicator();
  WeaponStep();
}

// The weapon steers with its fighter's stick; a computer's weapon follows the fighter's own
// steering, damped, so letting that steering fall to zero is the computer's release.
void WeaponBehaviour::ReadStick() {
  PlayerDirection* fighter = DirPlayer.get();
  rd::Vec2 raw;
  if (fighter && fighter->AI) {
    raw = fighter->direction * 0.25f;
  } else if (Joystick* stick = fighter ? fighter->steeringStick() : nullptr) {
    raw = stick->GetInputDirection();
    JoystickOnZero = stick->IsTouching;
  }
  direction = raw.Normalized();
  // With freezeAbove at 0 and a cool-down of 5, Power keeps its aim until the counter is back at
  // 0, while direction still follows the stick.
  if (direction.LengthSquared() > 0 && FreezeCounter() <= freezeAbove) Power = direction;
}

rd::RigidBody* WeaponBehaviour::HandlingBody() const {
  switch (handlingTarget) {
    case HandlingTarget::kWeapon: return rb.get();
    case HandlingTarget::kArm: return FighterParts::Body(parts.arm);
    case HandlingTarget::kOtherArm: return FighterParts::Body(parts.otherArm);
    case HandlingTarget::kAnchor: return handlingAnchor.get();
  }
  return nullptr;
}

void WeaponBehaviour::PushBody() {
  rd::RigidBody* body = HandlingBody();
  rd::Vec2 along = handlingFromLastStep ? lastDirection : direction;
  // The direction has length 0 or 1, so handling 100 at scale 0.5 and a 0.02 s step adds a force
  // of 1.
  if (body && handling != 0) body->AddForce(along * (handling * handlingScale) * world().time().fixedDeltaTime);
}

bool SpecialMovesAllowed() {
  const Manager* m = Manager::Existing();
  return !m || m->gameState == GameState::Playing;
}

void WeaponBehaviour::FireSpecialMove() {
  if (!SpecialMovesAllowed()) return;  // a move could pull a frozen fighter out of the countdown
  CountSpecialMove(world(), !PlayerOneOrTwo);
  SpecialMove();
}

void WeaponBehaviour::ServeGesture() {
  if (!gesture.directionChosen) return;
  PlayerDirection* fighter = DirPlayer.get();
  // When the control scheme does not serve the gesture now, directionChosen stays set until
  // DoAttack clears it.
  if (!ServesGestureNow(GameParameter::controlVersion, fighter && fighter->AI)) return;
  // Cleared before firing, so a move refused by SpecialMovesAllowed is dropped rather than fired
  // later.
  gesture.directionChosen = false;
  FireSpecialMove();
}

void WeaponBehaviour::ColourIndicator() {
  if (rd::SpriteRenderer* indicator = ImageIsReady.get()) indicator->color = !MoveAvailable() ? usedColour : isBlue ? readyBlue : readyRed;
}

// MoveAvailable is not tested on this path, so a family's SpecialMove must be ready to be called
// during its cool-down.
void WeaponBehaviour::DoAttack() {
  if (Power.LengthSquared() == 0) Power = DefaultAim();
  gesture.directionChosen = false;
  FireSpecialMove();
}

rd::Vec2 WeaponBehaviour::DefaultAim() const {
  rd::GameObject* from = positionCenter.get();
  rd::GameObject* to = positionDirection.get();
  if (!from || !to) return {};
  return (to->transform.position() - from->transform.position()).Normalized();
}

void WeaponBehaviour::PlayClip(const std::string& clip, float volume) {
  rd::AudioSource* s = source.get();
  if (!s || clip.empty()) return;
  s->SetClip(clip);
  s->SetVolume(volume);
  s->Play();
}

// Any layer other than the two red weapon layers counts as blue.
void TakeSideFromLayer(WeaponBehaviour& w) {
  const Layer layer = AsLayer(w.gameObject().layer());
  w.PlayerOneOrTwo = layer == Layer::RedWeapon || layer == Layer::RedWeaponSpecial;
  w.isBlue = !w.PlayerOneOrTwo;
}

}  // namespace game
