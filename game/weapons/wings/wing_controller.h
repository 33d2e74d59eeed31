#pragma once
// A wing on a fighter's back gives its wearer a bonus on a fixed period of game time (so it
// pauses with the game and follows slow motion), the first pulse as soon as the wing is shown in
// a fight: either a heal of the wearer's health bar, by the wing's level, or a shield of the
// wing's own raised around the wearer for five seconds. A heal never brings a dead fighter back.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class AudioSource;
class FieldReader;
class GameObject;
class ParticleEmitter;
}  // namespace rd

namespace game {

class FighterHealthBar;

enum class WingType { Healing = 0, Shield = 1 };

class WingController final : public rd::Behaviour {
 public:
  static void Fields(WingController& w, rd::FieldReader& f);

  static constexpr float kShieldSeconds = 5;
  static constexpr int kBarShownSteps = 100;

  // The health a heal pulse gives at a wing level: levels 1 to 3, anything else heals nothing.
  static float HealAmount(int level);

  WingType type = WingType::Healing;
  int numberWing = 1;
  float timeReload = 8;  // seconds between pulses
  rd::Handle<FighterHealthBar> player;  // the wearer's bar; found by side when unset
  rd::Handle<rd::ParticleEmitter> fxHealWing;
  rd::Handle<rd::GameObject> fxShield;
  rd::Handle<rd::AudioSource> source;  // "SoundEffect"'s when unset
  std::string HealSound = "wing_heal", ShieldSound = "wing_shield";

  void Healing();
  void Shield();

  void Start() override;

 private:
  void Play(const std::string& clip);
};

}  // namespace game
