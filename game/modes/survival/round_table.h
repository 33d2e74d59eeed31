#pragma once
// The survival round table: one line a round, "numberAI,SumAttackRound" (the number of enemy
// levels in the round, then the round's total enemy strength); rounds past the last line play the
// last line again. A round of n levels and strength S spawns S div (1 + 2 + ... + n) enemies of
// each level 1..n, so a line too weak for even one enemy a level would leave a round that can
// never be won: such a line is refused when the table is read, as are lines that are not two
// whole numbers and lines asking for more levels than there are enemy templates.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CustomMap {
  int numberAI = 1;
  int SumAttackRound = 1;
};

// How many enemies a round spawns: `perLevel` of each level 1..levels.
struct RoundWave {
  int levels = 0;
  int perLevel = 0;
  int total() const { return levels * perLevel; }
};

// 1 + 2 + ... + n, the strength one enemy of each level costs.
int LevelStrength(int levels);

// The parsed table, or nothing with the reason (naming the line) in *error. templateCount is the
// number of enemy levels the arena has templates for.
std::optional<std::vector<CustomMap>> ParseRoundTable(std::string_view text, int templateCount, std::string* error);

// The wave of round `round` (from 1); an empty table or a round below 1 spawns nothing.
RoundWave WaveOfRound(const std::vector<CustomMap>& table, int round);

}  // namespace game
