#pragma once
// How often a computer fighter of a given level chases, waves, shields, jumps, uses its weapon's
// ability or stands still: relative weights, the stronger the level the more it chases.
namespace game {

class PlayerDirection;

constexpr int kAiLevelMin = 1, kAiLevelMax = 9;

// Levels outside 1..9 would turn weights negative and leave the draw without a range.
int ClampAiLevel(int level);

// Sets Level and the six weights from the (clamped) level.
void ApplyAiWeights(PlayerDirection& fighter, int level);

// The weak levels barely use their ability or shield; applied at every decision too, so a level
// changed mid-round keeps those limits.
void LowerAiWeights(PlayerDirection& fighter);

}  // namespace game
