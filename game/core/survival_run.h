#pragma once
// What the fight's interface asks of a survival run in progress: the run's manager binds itself
// in the world's context (world.context().Bind<SurvivalRun>) while it lives.
namespace game {

class SurvivalRun {
 public:
  virtual ~SurvivalRun() = default;
  // The revival was watched: the round goes on where the player died.
  virtual void ResetRound() = 0;
  // The round the run has reached (the end-of-match report's "round").
  virtual int CurrentRound() const = 0;
};

}  // namespace game
