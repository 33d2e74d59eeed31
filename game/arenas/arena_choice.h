#pragma once
// Which arena a round is played on: the asked number, the random draw, and the overrides of the
// menu scene, the story revival replay and the tutorial.
#include <vector>

namespace rd {
class Random;
}

namespace game {

// The numbers a random request may give: lowest..39 without 21 (the request itself) and, when
// the round has no health bars, without 22. A lowest number outside -1..39 is clamped, so the
// list is never empty and the draw never loops.
std::vector<int> ArenaDrawPool(int lowest, bool healthBars);
int DrawArena(int lowest, bool healthBars, rd::Random& random);

struct ArenaRequest {
  bool survival = false;
  int asked = 21;           // the configuration's map (or MapSelection in survival)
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
ArenaChoice ChooseArena(const ArenaRequest& request, rd::Random& random);

}  // namespace game
