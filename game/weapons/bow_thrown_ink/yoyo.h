#pragma once
// The yo-yo: a disc on a string tied to the hand, steered along the stick (player 1's drifts
// out along the weapon's facing when the stick is idle). Its special move makes it burst where
// it is: a blast that throws the opponent back, the disc hanging still for 50 steps with its aim
// held, 200 steps before the next. A clash with a weapon damps it for three more steps.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class FieldReader;
class GameObject;
class LineRenderer;
class ParticleEmitter;
}  // namespace rd

namespace game {

class Yoyo final : public WeaponBehaviour {
 public:
  static void Fields(Yoyo& y, rd::FieldReader& f);

  static constexpr int kSpecialCooldown = 200, kHangSteps = 50, kFreezeSteps = 30;
  static constexpr float kKnockBackStrength = 1030, kKnockBackRadius = 1.26f;
  static constexpr rd::Color kUsedGrey{0.7f, 0.7f, 0.7f, 1};

  rd::Handle<rd::GameObject> Bras;       // the hand (the grip's holder)
  rd::Handle<rd::LineRenderer> filDuYoyo;
  rd::Handle<rd::GameObject> YOYO;       // the disc, with its own body and trail
  rd::Handle<rd::ParticleEmitter> TrailYOYO;
  rd::Handle<rd::GameObject> ExplosionYoyo, ExplosionYoyoCollider;
  rd::Handle<rd::GameObject> KnockBack, KnockBackTaille;
  float distance = 0;
  float speed = 1;
  int yoyoPower = 0;  // countdown after a special move
  int stopCounter = 0;
  std::string PowerAbility = "yoyo_burst";

  bool hanging() const { return Cooldown > kSpecialCooldown - kHangSteps; }
  rd::RigidBody* DiscBody() const;

  void Start() override;
  void LateUpdate() override;
  // The disc's weapon contacts, relayed by YoyoDisc.
  void DiscClashed();

 protected:
  void SpecialMove() override;
  void WeaponStep() override;
  int FreezeCounter() const override { return Cooldown; }
};

// On the disc: hands its contacts to the yo-yo it hangs from.
class YoyoDisc final : public rd::Behaviour {
 public:
  static void Fields(YoyoDisc& d, rd::FieldReader& f);
  rd::Handle<Yoyo> owner;
  void OnCollisionEnter(const rd::Collision& hit) override;
};

}  // namespace game
