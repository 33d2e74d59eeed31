#pragma once
// What the match set-up reports to the analytics front, which sits above it: the ad front binds
// itself in the world's context (world.context().Bind<MatchReports>) while it lives; without one
// bound (a simulation, a test world), nothing is reported.
namespace game {

class MatchReports {
 public:
  virtual ~MatchReports() = default;
  // A match has been set up and its countdown begins (the mode-entry event).
  virtual void ReportMatchEntered() = 0;
};

}  // namespace game
