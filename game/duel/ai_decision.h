#pragma once
// One half-second decision of a computer fighter: where it steers next, whether it moves, and
// whether its next step drops to a zero direction (which also releases a charged ability).
#include "game/duel/ai_dice.h"

namespace game {

class PlayerDirection;

enum class AiChoice { kChase, kWave, kHoldDown, kHoldUp, kStandStill };

// Deviation that swamps the chase direction, so the stick points almost straight up or down.
constexpr float kAiHoldDeviation = 30;

// A stick-man opponent: draws one of the five weighted choices, then the follow-up.
AiChoice DecideStickman(PlayerDirection& fighter, const AiDice& dice);

// A simple survival enemy: a small random wander, or a pause of a few steps.
void DecideWanderer(PlayerDirection& fighter, const AiDice& dice);

}  // namespace game
