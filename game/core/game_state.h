#pragma once
// The state of the current round. Pause is part of the set but the game never enters it: the
// pause popup stops the clock instead.
namespace game {

enum class GameState : int { CountDown = 0, Playing = 1, Pause = 2, EndGame = 3 };

}  // namespace game
