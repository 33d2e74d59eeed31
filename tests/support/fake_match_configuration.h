#pragma once
// The match configuration as the code below the duel sees it, with its answers set by the test
// and the single-player matches it was asked to start counted. Bind() makes it the world's.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/match_configuration.h"

namespace game::testing {

class FakeMatchConfiguration final : public MatchConfiguration {
 public:
  int arena = 0, weaponNumber = 0, aiLevel = 0;
  int matchesStarted = 0;
  std::function<void()> onStart;  // runs as each match starts

  void Bind(rd::World& world) { world.context().Bind<MatchConfiguration>(*this, *world.CreateObject("GameManager")); }

  int MatchArena() const override { return arena; }
  void SelectMatchArena(int index) override { arena = index; }
  int MatchWeaponNumber() const override { return weaponNumber; }
  int MatchAiLevel() const override { return aiLevel; }
  void StartSinglePlayMatch() override {
    ++matchesStarted;
    if (onStart) onStart();
  }
};

}  // namespace game::testing
