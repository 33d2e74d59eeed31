#pragma once
// Which wing objects a fighter shows at the start of a fight scene. Player 1 wears the profile's
// wing; player 2 wears its own only in two-player matches, a story opponent the match's own. The quick-play opponent gets wing 1
// by a draw made in the first round and kept for the rest of the match.
#include <optional>

#include "game/core/game_mode.h"

namespace rd {
class Random;
}

namespace game {

struct WingSide {
  bool player1 = false;
  GameMode mode = GameMode::QuickPlay;
  bool firstRound = true;   // no round of this match decided yet
  bool cachedWing = false;  // the quick-play opponent's draw of this match
  int profileWing1 = 0, profileWing2 = 0;
  int storyWing = 0;  // a story opponent's wing for this match only (a boss wears one)
};

struct WingOutcome {
  std::optional<int> wornWing;      // every wing object follows it (0 or an unknown number: none)
  std::optional<bool> opponentWing;  // wing 1 is then set to this
  std::optional<bool> drawn;         // a new draw to remember for the match

  // Whether wing object k is to be shown or hidden; nothing: leave it as the scene has it.
  std::optional<bool> Shows(int k) const;
};

WingOutcome ChooseWing(const WingSide& side, rd::Random& random);

}  // namespace game
