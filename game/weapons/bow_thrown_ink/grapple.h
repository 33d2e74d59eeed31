#pragma once
// The grappling hook: the claw rests in the hand and swings with the stick; the special move
// fires the hook head along the aim on its rope (whenever the hook is home: it has no cool-down,
// and a press while it flies does nothing). A head that touches a wall, the ground, a weapon or
// a fighter sticks and reels the hand towards it (harder the farther it is) for 100 steps a unit
// of distance, until the hand is within 2 units, or 200 steps after it stuck; one that touches
// an untagged object, or flies 60 steps without sticking, comes home at once.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/weapons/weapon_shape.h"

namespace rd {
class Collider;
class FieldReader;
class GameObject;
class LineRenderer;
class RigidBody;
}  // namespace rd

namespace game {

class Grapple final : public WeaponBehaviour {
 public:
  static void Fields(Grapple& g, rd::FieldReader& f);

  static constexpr int kFlightSteps = 60, kStuckSteps = 200, kPullStepsPerUnit = 100;
  static constexpr float kRecallDistance = 2, kReelInDistance = 5;

  rd::Handle<rd::GameObject> bras;       // the hand (the grip's holder)
  rd::Handle<rd::LineRenderer> filDuGrappin;
  rd::Handle<rd::GameObject> GrabShoot;  // the flying head, hidden while home
  float Distance = 0;
  float speed = 1;     // steering of the head and strength of the pull
  float shoot = 1;     // shot impulse
  float maniment = 0;  // swing of the resting claw (only while not pulling)
  bool isGrab = true;  // home: may be fired
  int GrabCount = 0;   // steps of pulling left
  int timeGrab = 0;    // countdown to an automatic recall
  rd::Handle<rd::GameObject> skillEffect;
  std::string PowerAbility = "grapple_shot", stickClip = "grapple_stick";

  bool pulling() const { return !isGrab && GrabCount >= 1; }
  // What one pull step moves the hand by, towards the head; zero at or within the recall distance
  // (a closer hand is recalled instead, and the distance's logarithm is never taken there).
  static rd::Vec2 PullStep(rd::Vec2 hand, rd::Vec2 head, float speed, float stepLength);

  void Start() override;
  void LateUpdate() override;
  // The head's contacts, relayed by GrappleHead.
  void HeadTouched(const std::string& tag, int layer);

 protected:
  void SpecialMove() override;
  bool MoveAvailable() const override { return isGrab; }
  void WeaponStep() override;

 private:
  rd::RigidBody* HeadBody() const;
  rd::Vec2 HeadPosition() const;
  void Pull();
  void Recall();
  void SetOwnCollider(bool on);
};

// On the hook head: hands its contacts to the grapple that fired it.
class GrappleHead final : public rd::Behaviour {
 public:
  static void Fields(GrappleHead& h, rd::FieldReader& f);
  rd::Handle<Grapple> owner;
  void OnCollisionEnter(const rd::Collision& hit) override;
};

}  // namespace game
