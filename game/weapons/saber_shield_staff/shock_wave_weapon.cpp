#include "game/weapons/saber_shield_staff/shock_wave_weapon.h"

#include "engine/core/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/services.h"
#include "game/weapons/projectile_pool.h"

namespace game {

void ShockWaveWeapon::Start() {
  TakeSideFromLayer(*this);
  WeaponBehaviour::Start();
  handlingFromLastStep = true;
  freezeAbove = kChargeEndsAt - 1;  // no new aim and no gesture in the first 50 steps after a move
  DrawMove();
}

void ShockWaveWeapon::OnDisable() { CutMove(); }

void ShockWaveWeapon::DrawMove() { loadedMove = rd::Services::Of(world()).random().Range(0, 2); }

// Once the round is decided nothing more is drawn: the wait before the next round must leave
// the game's chances as they were, however many steps it runs.
void ShockWaveWeapon::OnCooldownReady() {
  if (SpecialMovesAllowed()) DrawMove();
}

void ShockWaveWeapon::SendWave() {
  if (rd::GameObject* wave = Shockwave.get()) {
    const rd::Transform& own = gameObject().transform;
    RestartShot(*wave, own.position(), own.rotation() + (isBlue ? waveTurn : -waveTurn), {0, kWaveImpulse},
                ImpulseFrame::kOwn, isBlue);
  }
  PlayClip(ShockWaveClip);
}

void ShockWaveWeapon::WeaponStep() {
  if (loadedMove != 0) return;
  ChargeStep();
  if (Cooldown > kChargeEndsAt) Charge();
  else hold_.Release();  // once: the hold forgets what it released
}

// The weapon is driven along the aim at a set speed, the fighter's arm, forearm and torso held
// upright behind it.
void ShockWaveWeapon::Charge() {
  rd::RigidBody* body = rb.get();
  hold_.Hold({body, FighterParts::Body(parts.arm), FighterParts::Body(parts.forearm), FighterParts::Body(parts.torso)});
  if (!body) return;
  if (!PlayerOneOrTwo && Power.LengthSquared() == 0) Power = DefaultAim();
  body->MovePosition(body->position() + Power * (kChargeSpeed * world().time().fixedDeltaTime));
}

void Shield::SpecialMove() {
  if (loadedMove == 1) {
    SendWave();
  } else {
    PlayClip(PowerAbility);
    pulse_.Set(gameObject(), kBashScale);  // from the saved base: a second start does not grow it again
    if (rd::RigidBody* body = rb.get()) {
      if (!dragged_) restingDrag_ = body->drag();
      dragged_ = true;
      body->SetDrag(kBashDrag);
    }
  }
  Cooldown = kCooldown;
  gesture.directionChosen = false;
}

void Shield::ChargeStep() {
  if (shrink_.Reached(Cooldown)) EndBash();
}

void Shield::EndBash() {
  pulse_.Restore();
  if (rd::RigidBody* body = rb.get(); body && dragged_) body->SetDrag(restingDrag_);
  dragged_ = false;
}

void Shield::CutMove() {
  ShockWaveWeapon::CutMove();
  EndBash();
}

void GreatSword::SpecialMove() {
  SendWave();
  Cooldown = kCooldown;
  gesture.directionChosen = false;
}

void ShockWaveWeapon::Fields(ShockWaveWeapon& w, rd::FieldReader& f) {
  f.Bool("PlayerOneOrTwo", &w.PlayerOneOrTwo).Float("maniment", &w.handling, 0, 1e5f).Ref("rb", &w.rb);
  f.Ref("Shockwave", &w.Shockwave).String("ShockWave", &w.ShockWaveClip).String("PowerAbility", &w.PowerAbility);
  f.Float("waveTurn", &w.waveTurn, -360, 360);
  f.Ref("positionCenter", &w.positionCenter).Ref("positionDirection", &w.positionDirection);
  f.Ref("ImageIsReady", &w.ImageIsReady);
}

}  // namespace game
