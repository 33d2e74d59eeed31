#pragma once
// Which words announce a result. Against the computer the texts speak to the player ("YOU WIN",
// "VICTORY!"); two players on one device are both looking, so the texts name the winner.
#include <string>

#include "game/core/game_mode.h"

namespace rd {
class GameObject;
}

namespace game {

// The big text over the arena at the end of a round.
const char* RoundResultKey(GameMode mode, bool player1Won);
// The banner of the end-of-match popup.
const char* MatchBannerKey(GameMode mode, bool player1Won);

// Puts the string `key` on the object's label (or its child "Text"'s), now and when its
// LocalizedText starts later.
void ShowStringOn(rd::GameObject* object, const std::string& key);

}  // namespace game
