#pragma once
// A fighter's health bar in the arena: Hp runs from 1 (full) to 0 (dead). The object carrying it is
// the fill, which shrinks toward its left end; a lighter trail follows it down so a hit reads as a
// drain. An emptied duel bar decides the round once.
#include <array>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
class ParticleEmitter;
class TextRenderer;
}  // namespace rd

namespace game {

// What a survival bar's death hands to the survival mode and the online ranking. An empty slot
// means that part of the game is not there, and the call is skipped.
struct SurvivalDeathHooks {
  std::function<void()> removeRoundEnemies;
  std::function<void(float best)> postBestScore;        // only when the player is logged in
};

class FighterHealthBar final : public rd::Behaviour {
 public:
  static void Fields(FighterHealthBar& b, rd::FieldReader& f);

  static inline SurvivalDeathHooks survivalHooks;
  static constexpr int kLabelSteps = 100;
  static constexpr int kRoundEndSteps = 200;

  float Hp = 1;
  float HpMemo = 1;
  float BarHeight = 1;
  bool STOP = false;
  int timeToReset = 1;
  float TimeRecord = 0;
  bool SurvivalModeOff = true;
  bool playerOne = false;
  int TimeDisappear = 0;
  bool RewardDisplay = false;
  bool showBloodDripping = false;
  rd::Handle<FighterHealthBar> OtherPlayerHealth;
  rd::Handle<rd::GameObject> TextGreen, TextRed;
  rd::Handle<rd::TextRenderer> score, highScore;
  rd::Handle<rd::GameObject> bloodDripping;
  std::array<rd::Handle<rd::ParticleEmitter>, 2> effectBlood;
  // Optional: a strip behind the fill that drains a moment later.
  rd::Handle<rd::GameObject> trail;

  // Takes health unless the bar is already dead or the round is not being played; never below 0.
  void TakeDamage(float amount);
  void Healing(float heal);
  void CallEffectBlood(float x, float y);
  // A touch at a screen point (window pixels): on the "Replay Survival" object it replays.
  void gameOverTouch(float x, float y, float z);
  bool dead() const { return Hp <= 0; }

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void ApplyRevivalHealth();
  void ApplyRewardRevival();
  void UpdateLabels();
  void Die();
  void DieInSurvival();
  void DieTogether();
  void KeepBest(float score);
  void PassTouchesToReplay();
  void Layout();
  float trailHp_ = 1;
};

}  // namespace game
