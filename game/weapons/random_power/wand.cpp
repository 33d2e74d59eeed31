/*
 * Casts one of three spells, each with its own shot pool, push and clip, and colours the trail by
 * the loaded spell. Start draws the first spell and tells the teleport bolts whom to carry.
 * SpecialMove casts the loaded spell, then draws and shows the next, so the trail already has the
 * new colour during the cool-down.
 */
#include "game/weapons/random_power/wand.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_emitter.h"
#include "game/weapons/random_power/teleport_bolt.h"

namespace game {

rd::Color Wand::SpellColour(int spell) {
  switch (spell) {
    case kBolt: return {1, 0, 0, 1};
    case kCrate: return {0, 1, 0, 1};
    default: return {0, 0.5f, 1, 1};
  }
}

void Wand::Start() {
  RandomPowerWeapon::Start();
  if (IsSecondCopy(kWeaponNumber)) {
    SetEnabled(false);  // the other hand's copy is only held
    return;
  }
  // Needs parts, so it follows the base Start; the second copy has returned by now and never
  // claims the bolts.
  for (const auto& bolt : Teleportation)
    if (rd::GameObject* b = bolt.get())
      if (auto* teleport = b->GetComponent<TeleportBolt>()) teleport->SetCaster(parts);
  ColourTrail();
}

void Wand::WeaponStep() {
  if (MoveAvailable()) ColourTrail();
}

void Wand::ColourTrail() {
  if (rd::ParticleEmitter* trail = TrailBaguette.get()) trail->SetStartColor(SpellColour(StatePower));
}

// Each spell leaves along the wand's tip; the crate is also turned a quarter and set a step back
// so it tumbles out of the wand.
void Wand::SpecialMove() {
  Cooldown = kCooldown;
  struct Cast {
    const std::vector<rd::Handle<rd::GameObject>>* pool;
    float push;
    const std::string* clip;
  };
  // The rows must keep the order of the Spell enum, since StatePower is the index.
  const Cast casts[] = {{&arrow, speed, &PowerAbilityAttack},
                        {&caisse, 2 * speed, &PowerAbilityShield},
                        {&Teleportation, speed / 1.5f, &PowerAbilityTeleport}};
  const Cast& cast = casts[StatePower];
  PlayClip(*cast.clip);
  if (rd::GameObject* shot = FirstFreeShot(*cast.pool)) {
    MuzzleFlash();
    // The push is scaled by the square root of 2: at speed 10 a bolt gets about 14.1, a crate 28.3
    // and a teleport bolt 9.4.
    FireShot(*shot, 0, {0, cast.push * 1.41421356f});
    if (StatePower == kCrate) {
      // Turned before the shift below, so the one-unit step back follows the crate's new axes.
      shot->transform.SetRotation(shot->transform.rotation() + 45);
      shot->transform.SetPosition(shot->transform.position() + shot->transform.TransformDirection({-1, 0}));
    }
  }
  StatePower = DrawPower();
  ColourTrail();
}

void Wand::Fields(Wand& w, rd::FieldReader& f) {
  Shooter::Fields(w, f);
  f.Float("speed", &w.speed, -1e5f, 1e5f).RefList("caisse", &w.caisse).RefList("Teleportation", &w.Teleportation);
  f.Ref("TrailBaguette", &w.TrailBaguette).String("PowerAbilityAttack", &w.PowerAbilityAttack);
  f.String("PowerAbilityShield", &w.PowerAbilityShield).String("PowerAbilityTeleport", &w.PowerAbilityTeleport);
}

}  // namespace game
