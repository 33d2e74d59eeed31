/*
 * Fires one of three powers chosen by StatePower and colours an indicator to show which is loaded.
 * SpecialMove starts the power, sets Cooldown and draws the next, so StatePower no longer tells
 * which effect is running. The flametrow and Flight flags do that instead: WeaponStep calls
 * FlameStep and FlightStep, which act while their flag is set and take their timing from Cooldown
 * alone.
 */
#include "game/weapons/random_power/iron_hand.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/fighter_parts.h"
#include "game/weapons/projectile_pool.h"

namespace game {

rd::Color IronHand::PowerColour(int power) {
  switch (power) {
    case kFlame: return {1, 0, 0, 1};
    case kFlight: return {0, 1, 0, 1};
    default: return {1, 0, 1, 1};
  }
}

void IronHand::Start() {
  RandomPowerWeapon::Start();
  turn_ = isBlue ? -90 : 90;
  Colour(1, true);
}

void IronHand::Colour(float alpha, bool loaded) {
  rd::SpriteRenderer* indicator = Indic.get();
  if (!indicator) return;
  rd::Color c = loaded ? PowerColour(StatePower) : kUsedWhite;
  c.a = alpha;
  indicator->color = c;
}

void IronHand::ShowTurned(rd::GameObject& effect) {
  // Hiding first makes an effect still shown from an earlier use start afresh, and it is in place
  // before it appears.
  effect.SetActive(false);
  effect.transform.SetPosition(transform().position());
  effect.transform.SetRotation(transform().rotation() + turn_);
  effect.SetActive(true);
}

void IronHand::WeaponStep() {
  if (MoveAvailable()) Colour(0.9f, true);
  FlameStep();
  FlightStep();
}

void IronHand::FlameStep() {
  if (!flametrow) return;
  // Ends the rotation freeze that SpecialMove put on the body.
  if (Cooldown == kFlameUnfreeze)
    if (rd::RigidBody* body = rb.get()) body->SetFreezeRotation(false);
  // Counting down from 140, the multiples of 15 come at 135, 120, 105 and so on. One object is
  // restarted each time, so a new fireball replaces the one in flight.
  if (Cooldown >= kFlameEnd && Cooldown % kFlameGap == 0)
    if (rd::GameObject* fireball = FlammeEffect.get())
      RestartShot(*fireball, transform().position(), transform().rotation() + turn_,
                  transform().TransformDirection({0, kFireballPush}), ImpulseFrame::kWorld, isBlue);
  if (Cooldown <= kFlameEnd) {
    flametrow = false;
    if (rd::GameObject* fireball = FlammeEffect.get()) fireball->SetActive(false);
  }
}

// Aiming down lifts the fighter, aiming up pulls it down; the jet stays at the hand.
void IronHand::FlightStep() {
  if (!Flight) return;
  if (Cooldown > kFlightEnd) {
    // With Power.y at -1 and the default lift of 270, the force is 405 upward.
    if (rd::RigidBody* torso = FighterParts::Body(parts.torso)) torso->AddForce(rd::Vec2{0, -Power.y * 1.5f} * flightLift);
    if (rd::GameObject* jet = Propulsion.get()) {
      jet->transform.SetPosition(transform().position());
      jet->transform.SetRotation(transform().rotation() + turn_);
    }
    return;
  }
  Flight = false;
  if (rd::GameObject* jet = Propulsion.get()) jet->SetActive(false);
}

void IronHand::SpecialMove() {
  Cooldown = kCooldown;
  switch (StatePower) {
    case kFlame:
      if (rd::GameObject* flame = Flamme.get()) ShowTurned(*flame);
      flametrow = true;
      PlayClip(PowerAbilityFire);
      if (rd::RigidBody* body = rb.get()) body->SetConstraints(rd::kFreezeRotation);
      break;
    case kFlight:
      if (rd::GameObject* jet = Propulsion.get()) ShowTurned(*jet);
      Flight = true;
      Cooldown = kFlightCooldown;
      PlayClip(PowerAbilityFly);
      break;
    default:
      if (rd::GameObject* bolt = Laser.get())
        RestartShot(*bolt, transform().position(), transform().rotation(), Power * kLaserPush, ImpulseFrame::kWorld, isBlue);
      PlayClip(PowerAbilityLaser);
      break;
  }
  // Drawn after the switch, which still needs the power being fired; the white then hides the new
  // one until the weapon is ready.
  StatePower = DrawPower();
  Colour(0.5f, false);
}

void IronHand::Fields(IronHand& h, rd::FieldReader& f) {
  Shooter::Fields(h, f);
  f.Ref("Flamme", &h.Flamme).Ref("FlammeEffect", &h.FlammeEffect).Ref("Propulsion", &h.Propulsion).Ref("Laser", &h.Laser);
  f.Ref("Indic", &h.Indic).String("PowerAbilityFire", &h.PowerAbilityFire).String("PowerAbilityFly", &h.PowerAbilityFly);
  f.String("PowerAbilityLaser", &h.PowerAbilityLaser).Float("flightLift", &h.flightLift, 0, 1e5f);
}

}  // namespace game
