#pragma once
// An electric field ("electricity"): a fighter part touching it leaves its whole fighter without
// colliders and unable to turn, so the fighter drops through the floor and out of the arena
// (the round guard then calls it out; in an arena without a way out, the guard gives the
// colliders back after a while). The colliders go off through a token held by the field, so they
// come back, exactly those, when the field is hidden or destroyed; the turning comes back then too.
// Portal-carried objects are left alone.
#include <string>
#include <vector>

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

class ElectricField final : public rd::Behaviour {
 public:
  static void Fields(ElectricField& e, rd::FieldReader& f);

  rd::Handle<rd::GameObject> ParentStick;  // the last fighter it struck
  rd::Handle<rd::AudioSource> source;
  std::string PowerAbility1 = "electric_zap";

  void Start() override;
  void OnTriggerEnter(const rd::Collision& c) override;
  void OnDisable() override { Release(); }
  void OnDestroy() override { Release(); }

 private:
  void Release();
  struct HeldTurn {
    rd::Handle<rd::RigidBody> body;
    int constraints;
  };
  std::vector<HeldTurn> held_;
};

}  // namespace game
