#pragma once
// The boot scene's behaviour: once the global manager has its profile and the start-up ad flow
// has finished, it opens the menu, or on a first run the tutorial fight.
#include "engine/core/behaviour.h"

namespace game {

class Splash final : public rd::Behaviour {
 public:
  void Update() override;
  // Hands over to the menu or the tutorial; the start-up ad flow calls it when it is done.
  void LoadScene();

  static constexpr int kTutorialWeapon = 14;
  static constexpr int kTutorialAiLevel = 1;
  static constexpr int kTutorialWing = 1;

 private:
  bool handedOver_ = false;
};

}  // namespace game
