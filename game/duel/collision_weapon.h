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

class FighterHealthBar;
class HitFeedback;
class PlayerDirection;

// Damage of one hit on a part with the given tag (0 for a tag that is not a body part).
float HitDamage(std::string_view tag, float damage, float modeFactor, float storyFactor);

class CollisionWeapon final : public rd::Behaviour {
 public:
  static void Fields(CollisionWeapon& w, rd::FieldReader& f);

  static constexpr int kDamageLockSteps = 5;
  static constexpr int kKnockBackLockSteps = 10;

  bool AttackOnlyEnemy = true;
  bool BlueObject = false, RedObject = false;
  rd::Handle<rd::GameObject> collision;  // hit effect
  rd::Handle<rd::RigidBody> LimbBody;
  float weaponKnockback = 1, headKnockback = 1, limbKnockback = 1, smallLimbKnockback = 1;
  float DAMAGE = 0.1f;
  rd::Handle<FighterHealthBar> OtherPlayer;
  rd::Handle<rd::RigidBody> OtherStickTorso;
  rd::Handle<PlayerDirection> PlayerHand;
  rd::Handle<rd::RigidBody> rbOtherCollider;
  int TimeCollision = -1;
  float TimeReCollision = -1;
  float coefficient = 1;
  rd::Handle<rd::AudioSource> source;  // the "Main Camera" source when unset
  rd::Handle<HitFeedback> feedback;    // the fight's hit feedback, found at start when unset
  std::string HitWeapon = "hit_weapon", HitWeapon2 = "hit_weapon", HitWeapon3 = "hit_weapon";
  std::string HitStickman1 = "hit_body", HitStickman2 = "hit_body", HitStickman3 = "hit_body";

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
