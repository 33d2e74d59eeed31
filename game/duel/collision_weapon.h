#pragma once
// The damage side of a weapon body: a contact with an opponent's head, limb or weak point takes
// health from that opponent's bar and pushes the part away; a contact with another weapon is a
// clash that pushes both and stuns the wielder's steering. Damage and knock-back each have a lock
// of a few physics steps so one swing is not counted at every step it grinds along a body.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "engine/core/object.h"

namespace rd {
class AudioSource;
class FieldReader;
class RigidBody;
}

namespace game {

class barre;
class HitFeedback;
class PlayerDirection;

// Damage of one hit on a part with the given tag (0 for a tag that is not a body part).
float HitDamage(std::string_view tag, float damage, float modeFactor, float storyFactor);

class CollisionWeapon final : public rd::Behaviour {
 public:
  static void Fields(CollisionWeapon& w, rd::FieldReader& f);

  static constexpr int kDamageLockSteps = 5;
  static constexpr int kKnockBackLockSteps = 10;

  bool AttackOnlyEnnemy = true;
  bool BlueObject = false, RedObject = false;
  rd::Handle<rd::GameObject> collision;  // hit effect
  rd::Handle<rd::RigidBody> Membre;
  float chocpowerWeapon = 1, chocpowerTete = 1, chocpowerMember = 1, chocpowerSmallMember = 1;
  float DAMAGE = 0.1f;
  rd::Handle<barre> AutreJoueur;
  rd::Handle<rd::RigidBody> CorpsDeAutreStick;
  rd::Handle<PlayerDirection> PlayerBout;
  rd::Handle<rd::RigidBody> rbAutreCollider;
  int TimeCollision = -1;
  float TimeReCollision = -1;
  float heso = 1;
  rd::Handle<rd::AudioSource> source;  // the "Main Camera" source when unset
  rd::Handle<HitFeedback> feedback;    // the fight's hit feedback, found at start when unset
  std::string CoupArme = "hit_weapon", CoupArme2 = "hit_weapon", CoupArme3 = "hit_weapon";
  std::string CoupStickman1 = "hit_body", CoupStickman2 = "hit_body", CoupStickman3 = "hit_body";

  // Whether this weapon's team may hurt a body on the given layer.
  bool Hits(int layer) const;

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override { Strike(c); }
  void OnTriggerEnter(const rd::Collision& c) override { Strike(c); }

  void Strike(const rd::Collision& c);

 private:
  void DealDamage(const rd::Collision& c);
  float OwnSpeed() const;
  void KnockBack(const rd::Collision& c, rd::RigidBody* other);
  void ShowEffect(rd::Vec2 at, bool restartRunning);
  void PlayOneOf(const std::string& a, const std::string& b, const std::string& c);
  float ModeFactor() const;
  float StoryFactor() const;
};

}  // namespace game
