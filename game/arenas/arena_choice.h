#pragma once
// Which arena a round is played on: the asked number, the random draw, and the overrides of the
// menu scene, the story revival replay and the tutorial.
#include <optional>
#include <vector>

namespace rd {
class Random;
}

namespace game {

class ArenaTable;

// The numbers a random request may give: the table's rows from lowest up, without the calm arena
// when the round has no health bars. A lowest number outside the table is clamped into it, so
// the list holds a real arena whenever the table has one besides the calm arena and survival's.
std::vector<int> ArenaDrawPool(const ArenaTable& table, int lowest, bool healthBars);
int DrawArena(const ArenaTable& table, int lowest, bool healthBars, rd::Random& random);

struct ArenaRequest {
  bool survival = false;
  std::optional<int> asked; // the configuration's map (or MapSelection in survival); empty: random
  int lowest = 0;           // minMap; -1 in survival
  bool healthBars = true;
  bool inMenuScene = false; // the main menu's live background
  bool useRevivalCache = false;
  int revivalCache = 0;
  bool tutorial = false;    // the profile's isFirstTut is false
};

struct ArenaChoice {
  int number = 0;
  bool clearRevivalCache = false;
};

// Survival always plays the survival arena: a catalogue arena holds no waves, so the run would
// never end there.
// An asked number the table lacks is clamped to its range of catalogue arenas.
ArenaChoice ChooseArena(const ArenaTable& table, const ArenaRequest& request, rd::Random& random);

}  // namespace game
