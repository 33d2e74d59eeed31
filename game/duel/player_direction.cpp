/*
 * Works out where a fighter steers and drags its steering point there. Each physics step
 * RawDirection takes a vector from the stick, the brain or a chased object, and FixedUpdate
 * normalizes it, runs the abilities on it and moves the body. Update handles what goes by frames:
 * attack cooldown, keys and buttons.
 */
#include "game/duel/player_direction.h"

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/duel/game_manager.h"
#include "game/duel/joystick.h"
#include "game/duel/opponent_brain.h"

namespace game {

namespace {

float StepLength(rd::World& world) { return world.time().fixedDeltaTime; }

}  // namespace

void PlayerDirection::Start() {
  PauseSeek = 1;
  ability = 1;
  ShieldIntensity = 40;
  if (!source)
    if (rd::GameObject* sound = world().Find("SoundEffect")) source.Reset(sound->GetComponent<rd::AudioSource>());
  if (rd::GameObject* config = world().Find("GameManager")) SkinChoose.Reset(config->GetComponent<GameManager>());
  if (!SkinChoose) SkinChoose = GameManager::Existing();
  if (PlayerOneOrTwo) {
    attackKey = "O";
    jumpKey = "P";
    gamepadSlot = 1;
  }
  // Has to be settled before the brain begins and before CheckControlPlayer, since both depend on
  // it.
  AI = (SkinChoose && SkinChoose->OnePlayer && PlayerOneOrTwo) || AiMaster;
  brain_ = gameObject().GetComponent<IOpponentBrain>();
  if (AI && brain_) {
    brain_->Begin(*this);
    InvokeRepeating(0.5f, 0.5f, [this] { think(); });
  }
  if (!PlayerOneOrTwo) WireButtons();
  CheckControlPlayer();
}

void PlayerDirection::think() {
  if (brain_) brain_->Decide(*this);
}

Joystick* PlayerDirection::steeringStick() const {
  const GameManager* config = SkinChoose.get();
  // The left stick is used only by player 1, either in a two-player match or in a one-player match
  // with LeftUser set.
  bool right = PlayerOneOrTwo || !config || (config->OnePlayer && !config->LeftUser);
  if (right) return rightJoystick.get();
  return leftJoystick.get();
}

rd::Vec2 PlayerDirection::RawDirection() {
  if (!AI) {
    Joystick* stick = steeringStick();
    if (!stick) return {};
    // Takes this step's touches even if the stick's own FixedUpdate has not run yet.
    stick->Refresh();
    return stick->GetInputDirection();
  }
  // FixedUpdate lowers this by one each step, so a value of 30 keeps the computer from chasing for
  // 30 steps.
  if (PowerWeapon >= 0) return {};
  if (brain_) return brain_->Chase(*this);
  rd::GameObject* chased = target.get() ? target.get() : world().Find("Corps");
  if (!chased || !rb) return {};
  return (chased->transform.position() - rb->position()).Normalized();
}

void PlayerDirection::FixedUpdate() {
  if (AiPause) return;
  PowerWeapon -= 1;
  // The stun fades by division: from 10 it falls to about 1.33 after six steps and 0.95 after the
  // seventh, when the point moves again.
  stunArm /= 1.4f;
  direction = (RawDirection() + rd::Vec2{DeviationX, DeviationY}).Normalized() * ability;
  // DirectionUp is 0 once ground contact has run out, which removes upward steering in the air.
  // This comes before RunAbilities, so an upward charge needs contact as well.
  if (direction.y > 0) direction.y *= DirectionUp;
  if (IsHuman) RunAbilities();
  if (ColTime > 0) {
    DirectionUp = 1;
    ColTime -= 1;
  } else {
    DirectionUp = 0;
  }
  if (stunArm <= 1) {
    if (rd::RigidBody* body = rb.get())
      body->MovePosition(body->position() + direction * (speed * PauseSeek * StepLength(world())));
    // Restored only after a move, so a lowered value lasts through the stun.
    ability = 1;
  }
}

void PlayerDirection::Update() {
  TickAttackCooldown();
  if (!AI) ReadKeys();
  if (!PlayerOneOrTwo) ShowButtonState();
}

void PlayerDirection::Play(const std::string& clip) {
  rd::AudioSource* s = source.get();
  if (!s || clip.empty()) return;
  s->SetClip(clip);
  s->SetVolume(1);
  s->Play();
}

void PlayerDirection::Fields(PlayerDirection& p, rd::FieldReader& f) {
  f.Ref("target", &p.target)
      .Float("speed", &p.speed, 0, 1000)
      .Ref("rb", &p.rb)
      .Ref("leftJoystick", &p.leftJoystick)
      .Ref("rightJoystick", &p.rightJoystick)
      .Bool("PlayerOneOrTwo", &p.PlayerOneOrTwo)
      .Ref("RelativeCorpsPoint", &p.RelativeTorsoPoint)
      .Bool("AiMaster", &p.AiMaster)
      .Int("AiSuivrePlayer", &p.AiFollowPlayer)
      .Ref("Shield", &p.Shield)
      .Ref("AbilityBarre", &p.AbilityBar)
      .Ref("source", &p.source)
      .String("PowerJump", &p.PowerJump)
      .String("PowerBlock", &p.PowerBlock)
      .Bool("IsHuman", &p.IsHuman)
      .Ref("buttonAttack", &p.buttonAttack)
      .Ref("buttonJump", &p.buttonJump)
      .Ref("attackRecharge", &p.attackRecharge);
}

}  // namespace game
