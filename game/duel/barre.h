#pragma once
// A fighter's health bar in the arena: Hp runs from 1 (full) to 0 (dead). The object carrying it is
// the fill, which shrinks toward its left end; a lighter trail follows it down so a hit reads as a
// drain. An emptied duel bar decides the round once.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class GameObject;
class ParticleEmitter;
class TextRenderer;
}  // namespace rd

namespace game {

class barre final : public rd::Behaviour {
 public:
  static constexpr int kLabelSteps = 100;
  static constexpr int kRoundEndSteps = 200;

  float Hp = 1;
  float HpMemo = 1;
  float HeightBarre = 1;
  bool STOP = false;
  int timeToReset = 1;
  float TimeRecord = 0;
  bool SurvivalModeOff = true;
  bool playerOne = false;
  int TimeDisappeair = 0;
  bool RewardDisplay = false;
  bool showBloodDripping = false;
  rd::Handle<barre> AutreJoueurVie;
  rd::Handle<rd::GameObject> TexteVert, TexteRouge;
  rd::Handle<rd::TextRenderer> score, highScore;
  rd::Handle<rd::GameObject> bloodDripping;
  std::array<rd::Handle<rd::ParticleEmitter>, 2> effectBlood;
  // Optional: a strip behind the fill that drains a moment later.
  rd::Handle<rd::GameObject> trail;

  // Takes health unless the bar is already dead or the round is not being played; never below 0.
  void TakeDamage(float amount);
  void Healing(float heal);
  void CallEffectBlood(float x, float y);
  bool dead() const { return Hp <= 0; }

  void Start() override;
  void FixedUpdate() override;

 private:
  void ApplyRevivalHealth();
  void ApplyRewardRevival();
  void UpdateLabels();
  void Die();
  void Layout();
  float trailHp_ = 1;
};

}  // namespace game
