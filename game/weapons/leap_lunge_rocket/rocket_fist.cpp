#include "game/weapons/leap_lunge_rocket/rocket_fist.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/contact.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/dash_effects.h"
#include "game/weapons/effects/effect_sound.h"
#include "game/weapons/projectile_pool.h"

namespace game {

void RocketFist::Launch(rd::GameObject& home, rd::Vec2 at, float rotation, rd::Vec2 impulse) {
  home_.Reset(&home);
  flown_ = 0;
  burst_ = false;
  SetSolid(true);
  RestartShot(gameObject(), at, rotation, impulse, ImpulseFrame::kWorld, true);
}

void RocketFist::SetSolid(bool solid) {
  for (rd::Collider* c : gameObject().GetComponents<rd::Collider>()) c->SetEnabled(solid);
}

void RocketFist::Land() { gameObject().SetActive(false); }

bool RocketFist::flying() const { return gameObject().activeInHierarchy(); }

// Out on the launch's push, then straight back at a steady speed, facing home, so it reads as
// the same fist returning to the glove.
void RocketFist::FixedUpdate() {
  ++flown_;
  rd::GameObject* home = home_.get();
  auto* body = gameObject().GetComponent<rd::RigidBody>();
  if (!homing() || !home || !body) return;
  const rd::Vec2 toHome = home->transform.position() - body->position();
  if (toHome.Length() < catchDistance) {
    Land();
    return;
  }
  // Home through everything: driven at a set speed, a solid fist would shove whatever it met.
  SetSolid(false);
  const rd::Vec2 way = toHome.Normalized();
  body->SetVelocity(way * returnSpeed);
  body->SetAngularVelocity(0);
  body->SetRotation(std::atan2(-way.y, -way.x) * 180 / 3.14159265f + 90);
}

// The fist's hit itself is its CollisionWeapon's; here the blast, on whatever it first meets (the
// opponent, a weapon, a wall): it reaches round a thin wall, so a fighter behind one is not safe.
void RocketFist::OnTriggerEnter(const rd::Collision&) {
  if (burst_) return;
  burst_ = true;
  if (rd::GameObject* b = blast.get()) {
    b->SetParent(gameObject().parent(), true);  // it stays where the fist struck
    b->transform.SetPosition(gameObject().transform.position());
    ShowEffect(blast, false);
    ShowEffect(blast, true);
  }
  PlayEffectSound(EffectSource(world()).get(), hitClip);
}

void RocketFist::Fields(RocketFist& f, rd::FieldReader& r) {
  r.Int("outSteps", &f.outSteps, 1, 500).Float("returnSpeed", &f.returnSpeed, 0, 200);
  r.Float("catchDistance", &f.catchDistance, 0, 10).Ref("blast", &f.blast).String("hitClip", &f.hitClip);
}

}  // namespace game
