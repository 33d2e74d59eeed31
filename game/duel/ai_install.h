#pragma once
// Seats the computer at the fighters: every fighter of a newly built scene gets its decision
// routine (used whenever that fighter is computer-driven), and player 1 can be handed to the
// computer too, to watch or simulate computer-against-computer matches.
#include "engine/core/system.h"

namespace rd {
class World;
}

namespace game {

class AiSeats final : public rd::System {
 public:
  explicit AiSeats(rd::World& world) : world_(world) {}

  bool autoplayBlue = false;     // player 1 is computer-driven as well
  int blueLevel = 0, redLevel = 0;  // 0 = the match configuration's AiLevel

  void OnSceneLoaded() override;

 private:
  rd::World& world_;
};

// Adds the seating (once per world).
AiSeats& InstallOpponents(rd::World& world);

}  // namespace game
