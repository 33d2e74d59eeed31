#pragma once
// How many special moves each side fired this round, for the simulator and for tests watching a
// fight from outside. The count lives on the fight scene's weapon hand-out, so it starts at zero
// with every round's fresh scene; a world without a hand-out counts nothing.
namespace rd {
class World;
}

namespace game {

struct SpecialMoves {
  int blue = 0, red = 0;
};

void CountSpecialMove(rd::World& world, bool blue);
SpecialMoves SpecialMovesThisRound(const rd::World& world);

}  // namespace game
