#pragma once
// Puts a survival run into every fight scene of the survival mode: the run (its manager, items,
// enemy pools and interface, survival/survival_run.json) beside the survival arena the match
// set-up spawns. The fight scene itself is the same for every mode.
#include <string>

#include "engine/core/system.h"

namespace rd {
class World;
}

namespace game {

class SurvivalStage final : public rd::System {
 public:
  static constexpr const char* kRunPrefab = "survival/survival_run.json";

  explicit SurvivalStage(rd::World& world) : world_(world) {}
  void OnSceneLoaded() override;

 private:
  rd::World& world_;
};

}  // namespace game
