#pragma once
// A stun ("disemblr") on a weapon part: when it touches the other side's fighter, that fighter's
// parts are held from turning for 1.5 s of game time (portal-carried objects excepted) and the
// stun's effect shows. A stun started while one runs is ignored until that one ends.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/contact.h"
#include "engine/core/object.h"

namespace rd {
class AudioSource;
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

class Stun final : public rd::Behaviour {
 public:
  static void Fields(Stun& s, rd::FieldReader& f);

  static constexpr float kStunSeconds = 1.5f;

  rd::Handle<rd::GameObject> ParentStick;  // the stunned fighter
  rd::Handle<rd::GameObject> EffetLier;    // shown while the stun holds
  bool Eletric = false;
  rd::Handle<rd::AudioSource> source;
  std::string PowerAbility = "stun_zap";

  void Start() override;
  void OnTriggerEnter(const rd::Collision& c) override;
  // The stun's end: the held parts may turn again.
  void ElectricChange();
};

}  // namespace game
