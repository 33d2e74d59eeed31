/*
 * Runs the dash from input to ending. Each fixed step hands the legs the current push, reads the
 * steering into PowerHit, applies the recharge lock, then moves the blade if a dash is on, and
 * serves the gesture last. Launch and EndDash bracket a dash and call the hooks that subclasses
 * override. A repeating timer refills the gauge independently of these steps, so Propulsion is
 * changed from both sides during a dash.
 */
#include "game/weapons/dash_blade.h"

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_parameter.h"
#include "game/duel/game_manager.h"
#include "game/duel/leg.h"
#include "game/duel/joystick.h"
#include "game/duel/player_direction.h"
#include "game/weapons/dash_effects.h"
#include "game/weapons/move_tally.h"
#include "game/weapons/weapon_shape.h"

namespace game {

namespace {

// The fighter holding the blade: the nearest ancestor with a steering point.
PlayerDirection* HoldingFighter(rd::GameObject& blade) {
  // Each ancestor's whole subtree is searched before going one level up; a hand without a
  // PlayerDirection does not stop the search.
  for (rd::GameObject* o = blade.parent(); o; o = o->parent())
    for (const char* hand : {"bout", "bout2"})
      if (rd::GameObject* found = o->FindDeep(hand))
        if (auto* steering = found->GetComponent<PlayerDirection>()) return steering;
  return nullptr;
}

}  // namespace

void DashBlade::Start() {
  // A source set in the data wins, then the "SoundEffect" object's, then the blade's own.
  if (!source)
    if (rd::GameObject* sound = world().Find("SoundEffect")) source.Reset(sound->GetComponent<rd::AudioSource>());
  if (!source) source.Reset(gameObject().GetComponent<rd::AudioSource>());
  if (rd::GameObject* config = world().Find("GameManager")) SkinChoose.Reset(config->GetComponent<GameManager>());
  if (!SkinChoose) SkinChoose = GameManager::Existing();
  if (!rbSword) rbSword.Reset(gameObject().GetComponent<rd::RigidBody>());
  FindOwnParts();
  InvokeRepeating(kRefillDelay, kRefillPeriod, [this] { recoverState(); });
}

void DashBlade::FindOwnParts() {
  if (!DirPlayer) DirPlayer.Reset(HoldingFighter(gameObject()));
  if (PlayerDirection* fighter = DirPlayer.get()) PlayerOneOrTwo = fighter->PlayerOneOrTwo;
  rd::GameObject* fighterRoot = gameObject().parent();
  // Legs are looked up only when neither is set, and under the direct parent, while the fighter
  // may sit higher up.
  if (!Leg1 && !Leg2 && fighterRoot) {
    auto legs = fighterRoot->GetComponentsInChildren<Leg>(true);
    if (legs.size() > 0) Leg1.Reset(&legs[0]->gameObject());
    if (legs.size() > 1) Leg2.Reset(&legs[1]->gameObject());
  }
  if (rd::GameObject* leg = Leg1.get()) LegBehaviour1.Reset(leg->GetComponent<Leg>());
  if (rd::GameObject* leg = Leg2.get()) LegBehaviour2.Reset(leg->GetComponent<Leg>());
}

rd::RigidBody* DashBlade::body() const { return rbSword.get(); }

void DashBlade::recoverState() {
  // From 0 the ninth refill gives -3.15 and the tenth -3.5, which counts as full; the next one
  // settles it at -3.4.
  Propulsion = Propulsion > kFullGauge ? Propulsion - kRefillStep : kFullGauge;
  OnGauge(GaugeMoment::kRefill);
}

// A computer's blade follows its fighter's steering, damped; a player's reads the fighter's stick.
rd::Vec2 DashBlade::RawInput() {
  PlayerDirection* fighter = DirPlayer.get();
  JoystickOnZero = false;
  if (!fighter) return {};
  if (fighter->AI) return fighter->direction * kComputerInputScale;
  Joystick* stick = fighter->steeringStick();
  if (!stick) return {};
  stick->Refresh();
  JoystickOnZero = stick->IsTouching;
  return stick->GetInputDirection();
}

void DashBlade::FixedUpdate() {
  // The legs read PowerHit before this step recomputes it, so they get what the previous step
  // left, including a push wiped by the lock or by EndDash.
  for (const auto* leg : {&LegBehaviour1, &LegBehaviour2})
    if (Leg* j = leg->get()) j->WeaponMove = PowerHit;
  // Feeding half of PowerHit back holds the dash vector: (1, 0) gives raw (0.5, 0), which the next
  // line doubles to (1, 0) again.
  const rd::Vec2 raw = RecoveryHit >= kSteerFreeBelow ? PowerHit / 2 : RawInput();
  // An idle stick keeps the last push, so a launch after letting go still has a direction.
  if (raw != rd::Vec2{}) PowerHit = raw * 2;
  direction = raw.Normalized();
  gesture.Step(direction, JoystickOnZero, true);
  // Comes before DashStep drains the gauge, so the first step of a dash still sees it full and
  // clears the flag.
  RechargeLock();
  if (!dashing()) HandlingForce();
  if (dashing()) DashStep();
  ServeGesture();
}

void DashBlade::RechargeLock() {
  // With the flag set, the push is wiped at -2.8 but no longer at -3.15; the flag itself clears
  // only at full.
  if (gaugeFull())
    gaugeReachedZero = false;
  else if (Propulsion > -3.1f && gaugeReachedZero)
    PowerHit = {};
}

void DashBlade::DashStep() {
  RecoveryHit -= 1;
  // Tested before draining, so the step that crosses zero still moves the blade. Without refills,
  // a dash from -3.4 reaches 0.03 on its 49th step and ends on the 50th; refills on the way
  // lengthen it.
  if (Propulsion > 0) {
    EndDash();
    return;
  }
  Propulsion += kDashDrain;
  DashMotion();
  OnGauge(GaugeMoment::kDashStep);
  // Out of steps before the gauge ran dry: the same ending, so no effect is left behind.
  if (RecoveryHit == 0) EndDash();
}

void DashBlade::DashMotion() {
  // With speed2 at 10 and a step of 0.02 s, a PowerHit of (1, 0) moves the blade 0.2 units.
  if (rd::RigidBody* b = body()) b->MovePosition(b->position() + PowerHit * (speed2 * world().time().fixedDeltaTime));
}

void DashBlade::ServeGesture() {
  const PlayerDirection* fighter = DirPlayer.get();
  if (gesture.directionChosen && ServesGestureNow(GameParameter::controlVersion, fighter && fighter->AI)) Launch();
}

void DashBlade::DoAttack() { Launch(); }

void DashBlade::Launch() {
  // Spent even when the launch is refused below, so a gesture served too early does not fire later
  // when the gauge fills.
  gesture.directionChosen = false;
  if (gaugeFull() && gesture.timeFirstAttack > ReleaseGesture::kWarmUpSteps && SpecialMovesAllowed()) {
    CountSpecialMove(world(), !PlayerOneOrTwo);
    Play(PowerAbility);
    RecoveryHit = kDashSteps;
    ShowEffect(skillEffect, true);
    OnLaunch();
  }
  OnGauge(GaugeMoment::kAttack);
}

void DashBlade::EndDash() {
  RecoveryHit = 0;
  // Without this the last push would outlive the dash, since an idle stick does not clear it.
  PowerHit = {};
  Propulsion = 0;
  ShowEffect(skillEffect, false);
  OnDashEnd();
}

void DashBlade::Play(const std::string& clip) {
  rd::AudioSource* s = source.get();
  if (!s || clip.empty()) return;
  s->SetClip(clip);
  s->Play();
}

void DashBlade::Fields(DashBlade& d, rd::FieldReader& f) {
  f.Ref("rbSword", &d.rbSword).Float("speed2", &d.speed2, 0, 1e5f).Ref("skillEffect", &d.skillEffect);
  f.Bool("zeroAtteintGaz", &d.gaugeReachedZero).Ref("source", &d.source).String("PowerAbility", &d.PowerAbility);
}

}  // namespace game
