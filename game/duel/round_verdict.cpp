/*
 * Works out who won a round and why from the match score and the two health bars, and can also
 * force a result from the same bars. A caller keeps the ReadMatchScore result from before the
 * round ends and later passes it to ReadRoundVerdict, which compares it with the current score.
 */
#include "game/duel/round_verdict.h"

#include "engine/core/world.h"
#include "game/core/manager.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/boundary_zone.h"

namespace game {

MatchScore ReadMatchScore() {
  const Manager* m = Manager::Existing();
  return m ? MatchScore{m->playerBo, m->enemyBo} : MatchScore{};
}

// The red fighter's bar is the one marked playerOne (emptying it wins for the left side).
FightersHealth ReadHealth(rd::World& world) {
  FightersHealth hp;
  for (const FighterHealthBar* bar : world.FindObjectsOfType<FighterHealthBar>(true)) (bar->playerOne ? hp.right : hp.left) = bar->Hp;
  return hp;
}

std::optional<RoundVerdict> ReadRoundVerdict(rd::World& world, MatchScore before) {
  MatchScore now = ReadMatchScore();
  bool left = now.left > before.left, right = now.right > before.right;
  // Equal flags give no verdict: neither side gained a round since `before`, or both did. Going
  // from 1-0 to 2-0 sets only `left`.
  if (left == right) return std::nullopt;
  FightersHealth hp = ReadHealth(world);
  // Only the loser's bar is consulted; if it still holds health, the round is put down to the
  // zone.
  bool loserEmptied = left ? hp.right <= 0 : hp.left <= 0;
  return RoundVerdict{left, loserEmptied ? RoundEndCause::kHealth : RoundEndCause::kZone};
}

void DecideRoundOnHealth(rd::World& world, bool tieToLeft) {
  FightersHealth hp = ReadHealth(world);
  bool leftWins = hp.left == hp.right ? tieToLeft : hp.left > hp.right;
  // The winner is already settled here, so freezing the heads and closing the zones cannot change
  // it.
  FreezeHeads(world);
  CloseBoundaryZones(world);
  DecideRound(leftWins);
}

}  // namespace game
