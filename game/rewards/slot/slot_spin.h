#pragma once
// The slot machine's draws as plain functions of their numbers: the three reels of a spin, and
// what they pay. Paying it into the profile is the machine's work.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "game/core/database.h"
#include "game/rewards/reward_draw.h"
#include "game/rewards/rewards_catalogue.h"

namespace game {

using SlotLines = std::array<SlotSymbol, 3>;

// Reel 1 is any symbol, each 1 in 5; reels 2 and 3 follow reel 1's rules (a video spin draws
// reel 3 from its video range).
SlotLines DrawReels(WholeNumbers& numbers, const SlotTable& table, bool video);
bool IsJackpot(const SlotLines& lines);

struct SlotPrize {
  bool jackpot = false;
  SlotSymbol kind = SlotSymbol::Coin;  // the prize panel: a jackpot's symbol, else coins
  int amount = 0;                      // coins or gems
  int item = -1;                       // weapon index, catalogue character position or wing number
};

// Three equal symbols pay that symbol's jackpot: coins, gems, a locked weapon, character or wing
// (any of them when all are owned). Anything else pays each reel's small coin amount.
SlotPrize DecidePrize(WholeNumbers& numbers, const SlotTable& table, const SlotLines& lines, const Database& profile,
                      std::span<const std::string> characterIds);

}  // namespace game
