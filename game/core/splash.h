#pragma once
// The boot scene's behaviour: once the global manager has its profile and the start-up ad flow
// has finished, it opens the menu, or on a first run the tutorial fight.
#include "engine/core/behaviour.h"

namespace game {

class Splash final : public rd::Behaviour {
 public:
  void Start() override;
  void Update() override;
  // Hands over to the menu or the tutorial; the start-up ad flow calls it when it is done.
  void LoadScene();

  static constexpr int kTutorialWeapon = 14;
  static constexpr int kTutorialAiLevel = 1;
  static constexpr int kTutorialWing = 1;
  // The boot screen stays at least this long (real seconds), so it reads as a screen, not a flicker.
  static constexpr double kShowSeconds = 1.5;

 private:
  double shownAt_ = 0;
  bool handedOver_ = false;
};

}  // namespace game
