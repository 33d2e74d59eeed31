/*
 * Keeps each side's count of special moves on the world's WeaponHandOut, looked up at every call;
 * without one, counting does nothing and reading gives zeros.
 */
#include "game/weapons/move_tally.h"

#include "engine/core/world.h"
#include "game/weapons/weapon_hand_out.h"

namespace game {

void CountSpecialMove(rd::World& world, bool blue) {
  if (WeaponHandOut* handOut = world.FindObjectOfType<WeaponHandOut>(true)) ++(blue ? handOut->moves.blue : handOut->moves.red);
}

SpecialMoves SpecialMovesThisRound(const rd::World& world) {
  const WeaponHandOut* handOut = world.FindObjectOfType<WeaponHandOut>(true);
  return handOut ? handOut->moves : SpecialMoves{};
}

}  // namespace game
