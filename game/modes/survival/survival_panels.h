#pragma once
// The survival run's interface over the fight: the player's health with the score and the best
// score, the round and enemy counters, the start and win banners, the end-of-round panel (heal by
// video, or straight on to the next round) with its health gauge, and the heal and shield effects.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class GameObject;
class Image;
class Label;
class ParticleEmitter;
}  // namespace rd

namespace game {

class SurvivalPanels final : public rd::Behaviour {
 public:
  static void Fields(SurvivalPanels& p, rd::FieldReader& f);
  static constexpr float kBannerTime = 0.25f;
  static constexpr float kBannerSeconds = 2;
  static constexpr float kPanelDelay = 0.25f, kContentDelay = 0.5f;
  static constexpr float kGaugeSeconds = 1, kHealGaugeSeconds = 0.5f;
  static constexpr float kComputerAnswerSeconds = 1.5f;

  rd::Handle<rd::GameObject> noticeStartRound, noticeWinRound;
  rd::Handle<rd::GameObject> popupEndRoundSurvival, contentPopupEndRoundSurvival;
  rd::Handle<rd::Image> healthGauge;
  rd::Handle<rd::GameObject> buttonHealing, buttonNextRound;
  rd::Handle<rd::GameObject> effectHealing, effectShield;
  rd::Handle<rd::Label> textRound, textScore, textHighScore;

  void StartRoundSurvival();
  void WinRoundSurvival();
  void CallAnimShowEndRoundSurvival();
  void CallAnimHideEndRoundSurvival(bool showads);
  void ButtonHealingSurvival();
  void ItemHealing();
  void ItemShield();
  bool endRoundOpen() const { return endRoundOpen_; }
  bool shieldUp() const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowBanner(const rd::Handle<rd::GameObject>& banner, const std::string& key, int round);
  float PlayerHealth() const;
  bool PlayerIsComputer() const;

  bool endRoundOpen_ = false;
  bool healing_ = false;
  rd::TaskId shieldOff_ = 0;
};

}  // namespace game
