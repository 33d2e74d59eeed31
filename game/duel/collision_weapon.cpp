/*
 * Turns a weapon's contact into damage, a push, a sound and a visible effect. Strike is the way
 * in: it drops targets by layer and tag, calls DealDamage if the damage lock has run out, then
 * KnockBack if the push lock has. Both locks are step counters that FixedUpdate lowers and that a
 * push sets again. Damage goes to the bar in OtherPlayer, scaled by game mode and body part,
 * whichever object was touched.
 */
#include "game/duel/collision_weapon.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/services/services.h"
#include "game/core/layer.h"
#include "game/core/manager.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/game_manager.h"
#include "game/duel/hit_feedback.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

constexpr float kSurvivalFactor = 0.4f;
constexpr float kStoryEnemyFactor = 0.67f;

bool IsBodyPart(std::string_view tag) { return tag == "tete" || tag == "membre" || tag == "pointfaible"; }

// A collider without a body of its own uses one from its parents, so the push still has something
// to act on. The result can be null, and KnockBack checks for that.
rd::RigidBody* BodyOf(rd::GameObject& o) {
  if (auto* body = o.GetComponent<rd::RigidBody>()) return body;
  return o.GetComponentInParent<rd::RigidBody>();
}

}  // namespace

// With both factors at 1, a damage of 0.3 costs 0.25 on "tete", 0.2 on "pointfaible" and 0.15 on
// "membre". Any other tag costs nothing.
float HitDamage(std::string_view tag, float damage, float modeFactor, float storyFactor) {
  float base = storyFactor * damage * modeFactor;
  if (tag == "pointfaible") return base / 1.5f;
  if (tag == "membre") return base / 2;
  if (tag == "tete") return base / 1.2f;
  return 0;
}

// A team's weapon reaches the other team's body and weapon: without the weapon layer a blade
// restricted to enemies could never clash.
bool CollisionWeapon::Hits(int layer) const {
  if (!AttackOnlyEnemy) return true;
  Layer on = AsLayer(layer);
  bool red = on == Layer::RedFighter || on == Layer::RedWeapon;
  bool blue = on == Layer::BlueFighter || on == Layer::BlueWeapon;
  // With both flags set, either team can be hit; with neither set, no one can.
  if (BlueObject) return red || (RedObject && blue);
  return RedObject && blue;
}

void CollisionWeapon::Start() {
  if (!feedback) feedback.Reset(world().FindObjectOfType<HitFeedback>());
  if (source) return;
  // A weapon without its own source plays through the main camera's, and FixedUpdate then sets the
  // volume on that one.
  if (rd::GameObject* camera = world().Find("Main Camera", true)) source.Reset(camera->GetComponent<rd::AudioSource>());
}

void CollisionWeapon::OnEnable() {
  // Negative means ready, so a weapon that is switched on can strike at once, whatever was left of
  // its locks.
  TimeCollision = -1;
  TimeReCollision = -1;
}

void CollisionWeapon::FixedUpdate() {
  // Both counters simply run on below zero; only their sign matters to Strike.
  --TimeCollision;
  TimeReCollision -= 1;
  GameManager* config = GameManager::Existing();
  if (rd::AudioSource* s = source.get(); s && config) s->SetVolume(config->Volume);
}

float CollisionWeapon::ModeFactor() const {
  Manager* m = Manager::Existing();
  return m && m->gameMode == GameMode::Survival ? kSurvivalFactor : 1.f;
}

// Applies only in story mode and only when the bar being hit belongs to player one. A
// factorHealthStory of 2 gives 0.67 / 2 = 0.335. The test for zero or less also guards the
// division.
float CollisionWeapon::StoryFactor() const {
  Manager* m = Manager::Existing();
  FighterHealthBar* bar = OtherPlayer.get();
  if (!m || m->gameMode != GameMode::Story || !bar || !bar->playerOne || m->factorHealthStory <= 0) return 1;
  return kStoryEnemyFactor / m->factorHealthStory;
}

void CollisionWeapon::Strike(const rd::Collision& c) {
  if (!c.other || !Hits(c.otherLayer)) return;
  bool bodyPart = IsBodyPart(c.otherTag);
  if (!bodyPart && c.otherTag != "arme") return;  // ground, walls: nothing to hurt or push
  // Damage is dealt before the push lock is looked at, so a blow can hurt without pushing.
  if (bodyPart && TimeCollision < 0) DealDamage(c);
  if (TimeReCollision >= 0) return;
  KnockBack(c, BodyOf(*c.other));
  TimeReCollision = kKnockBackLockSteps;
  // Weapon clashes leave the damage lock alone, so a parry does not delay the next hit on a body.
  if (bodyPart) TimeCollision = kDamageLockSteps;
}

void CollisionWeapon::DealDamage(const rd::Collision& c) {
  FighterHealthBar* bar = OtherPlayer.get();
  if (!bar) return;
  coefficient = ModeFactor();
  // Kept to see whether TakeDamage really lowered the health. Without a drop HitFeedback is not
  // told, though the blood effect is called either way.
  float before = bar->Hp;
  bar->TakeDamage(HitDamage(c.otherTag, DAMAGE, coefficient, StoryFactor()));
  // A contact without points falls back to the position of the object that was hit.
  rd::Vec2 at = c.pointCount > 0 ? c.points[0].point : c.other->transform.position();
  bar->CallEffectBlood(at.x, at.y);
  HitFeedback* hit = feedback.get();
  if (hit && bar->Hp < before) hit->Struck(*c.other, at, BlowStrength(OwnSpeed()), bar->Hp <= 0);
}

float CollisionWeapon::OwnSpeed() const {
  // The limb's body comes first when it is set; with no body at all the speed counts as 0.
  const rd::RigidBody* own = LimbBody ? LimbBody.get() : gameObject().GetComponent<rd::RigidBody>();
  return own ? own->velocity().Length() : 0;
}

void CollisionWeapon::KnockBack(const rd::Collision& c, rd::RigidBody* other) {
  // The strength starts at ten times the weapon's speed, at most 200, and is carried from one
  // contact point to the next, so later points build on the result of earlier ones.
  float a = std::min(10 * OwnSpeed(), 200.f);
  rd::Vec2 origin = transform().position();
  rbOtherCollider.Reset(other);
  GameManager* config = GameManager::Existing();
  bool coopSurvival = config && config->TwoPlayerSurvival;
  for (int i = 0; i < c.pointCount; ++i) {
    rd::Vec2 p = c.points[i].point;
    rd::Vec2 toward = p - origin;
    if (c.otherTag == "arme") {
      a += 30;
      // Taken before the cap below. At speed 4 the strength goes from 40 to 70 and the arm is
      // stunned for 20; at speed 20 it reaches 230 and the stun is 100, while the push stays
      // capped at 80.
      if (PlayerDirection* steeringHand = PlayerHand.get()) steeringHand->stunArm = (a - 30) * 0.5f;
      a = std::min(a, 80.f);
      if (a > 15) ShowEffect(p, false);
      // Clashes use only the direction. The body pushes below keep the length, so a contact
      // farther from the weapon's origin pushes harder.
      if (other) other->AddForce(toward.Normalized() * a * weaponKnockback);
      PlayOneOf(HitWeapon, HitWeapon2, HitWeapon3);
      continue;
    }
    PlayOneOf(HitStickman1, HitStickman2, HitStickman3);
    if (c.otherTag == "pointfaible") {
      a = (a + 125) / 3;
      if (a > 5) ShowEffect(p, true);
      if (other) other->AddForce(toward * a * smallLimbKnockback);
    } else if (c.otherTag == "membre") {
      // A starting strength of 40 becomes 70 / 3, about 23; the largest, 200, would give about 77
      // and is held at 40.
      a = std::min((a + 30) / 3, 40.f);
      if (a > 5) ShowEffect(p, true);
      rd::Vec2 push = toward * a * limbKnockback;
      if (other) other->AddForce(push);
      // The torso takes one and a half times the limb's push, so the whole fighter moves and not
      // just the limb. The co-operative survival run leaves this out.
      if (auto* torso = OtherStickTorso.get(); torso && !coopSurvival) torso->AddForce(push * 1.5f);
    } else {
      // Only "tete" gets here, because Strike has already turned away other tags. A strength of 40
      // becomes 190 / 3, about 63.
      a = (a + 150) / 3;
      if (a > 5) ShowEffect(p, true);
      if (other) other->AddForce(toward * a * headKnockback);
    }
  }
}

void CollisionWeapon::PlayOneOf(const std::string& a, const std::string& b, const std::string& c) {
  rd::AudioSource* s = source.get();
  if (!s) return;
  // Which of the three sounds plays is nobody's business but the ear's: its own stream.
  int pick = rd::Services::Of(world()).Stream("weapon sounds").Range(0, 3);
  s->SetClip(pick == 0 ? a : pick == 1 ? b : c);
  s->Play();
}

// A clash waits for the running burst to die out, so grinding blades show one spark; a body hit
// always restarts it where it landed.
void CollisionWeapon::ShowEffect(rd::Vec2 at, bool restartRunning) {
  rd::GameObject* effect = collision.get();
  if (!effect) return;
  auto* particles = effect->GetComponent<rd::ParticleEmitter>();
  // An active effect without an emitter counts as busy, since nothing tells when it has finished.
  bool busy = effect->activeSelf() && (!particles || particles->particleCount() > 0);
  if (busy && !restartRunning) return;
  // Moved before it is switched on, so the burst starts at the new place.
  effect->transform.SetPosition(at);
  effect->SetActive(true);
  if (particles) particles->Restart();
}

// Several keys differ from the members they fill, such as "AutreJoueur" for OtherPlayer and
// "Membre" for LimbBody. They have to match the prefab data, so rename members only.
void CollisionWeapon::Fields(CollisionWeapon& w, rd::FieldReader& f) {
  f.Bool("AttackOnlyEnnemy", &w.AttackOnlyEnemy).Bool("BlueObject", &w.BlueObject).Bool("RedObject", &w.RedObject);
  f.Ref("collision", &w.collision).Ref("Membre", &w.LimbBody);
  f.Float("chocpowerWeapon", &w.weaponKnockback, 0, 1000).Float("chocpowerTete", &w.headKnockback, 0, 1000);
  f.Float("chocpowerMember", &w.limbKnockback, 0, 1000).Float("chocpowerSmallMember", &w.smallLimbKnockback, 0, 1000);
  f.Float("DAMAGE", &w.DAMAGE, 0, 10);
  f.Ref("AutreJoueur", &w.OtherPlayer).Ref("CorpsDeAutreStick", &w.OtherStickTorso).Ref("PlayerBout", &w.PlayerHand);
  f.Ref("source", &w.source);
  f.String("CoupArme", &w.HitWeapon).String("CoupArme2", &w.HitWeapon2).String("CoupArme3", &w.HitWeapon3);
  f.String("CoupStickman1", &w.HitStickman1).String("CoupStickman2", &w.HitStickman2);
  f.String("CoupStickman3", &w.HitStickman3);
}

}  // namespace game
