#pragma once
// A banana ("banana"): the first fighter part that touches it makes that fighter slip: its weak
// points lose their balance and get a heavy drag, and they are spun one way for 39 steps; then
// they stand again and the banana is gone. Hidden early, it lets the fighter stand at once.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "engine/core/object.h"

namespace rd {
class AudioSource;
class FieldReader;
class GameObject;
class RigidBody;
}  // namespace rd

namespace game {

class Trip final : public rd::Behaviour {
 public:
  static void Fields(Trip& t, rd::FieldReader& f);

  static constexpr int kTripSteps = 40;
  static constexpr float kSpin = 500, kSlipDrag = 100;

  bool Etat = false;  // a fighter is slipping
  int timeDisapear = 0;
  rd::Handle<rd::GameObject> Parentstick;
  rd::Handle<rd::RigidBody> Corps1, Corps2;  // the first and the last weak point
  float rotationSide = kSpin;
  rd::Handle<rd::AudioSource> source;
  std::string PowerAbility = "banana_slip";

  void OnEnable() override;
  void OnDisable() override { StandUp(); }
  void FixedUpdate() override;
  void OnCollisionEnter(const rd::Collision& c) override { Touched(c); }
  void OnTriggerEnter(const rd::Collision& c) override { Touched(c); }

 private:
  void Touched(const rd::Collision& c);
  void Slip(rd::RigidBody& part);
  void StandUp();
  float savedDrag_[2] = {0, 0};
};

}  // namespace game
