#pragma once
// The mode of the current or coming match.
namespace game {

enum class GameMode : int { Story = 0, Survival = 1, QuickPlay = 2, TwoPlayer = 3 };

}  // namespace game
