/*
 * Turns a fighter's side, game mode and round into a WingOutcome, which the caller then queries
 * wing by wing through Shows. No scene object is touched here. A value in drawn has to be kept by
 * the caller and handed back as cachedWing in later rounds.
 */
#include "game/duel/appearance_wing.h"

#include "engine/services/services.h"
#include "game/duel/reskin_character.h"

namespace game {

namespace {

constexpr int kDrawCount = 99;

}  // namespace

// The second rule overrides the first for wing 1 only. With wornWing 3, wing 3 gives true and the
// others false.
std::optional<bool> WingOutcome::Shows(int k) const {
  std::optional<bool> shown;
  if (wornWing) shown = k == *wornWing;
  if (opponentWing && k == 1) shown = *opponentWing;
  return shown;
}

WingOutcome ChooseWing(const WingSide& side, rd::Random& random) {
  WingOutcome outcome;
  if (side.player1)
    outcome.wornWing = side.profileWing1;
  else if (side.mode == GameMode::TwoPlayer)
    outcome.wornWing = side.profileWing2;
  else if (side.mode == GameMode::Story && side.storyWing > 0)
    outcome.wornWing = side.storyWing;
  if (side.player1 || side.mode != GameMode::QuickPlay) return outcome;
  if (side.firstRound) {
    // The upper end is exclusive, so draws run from 1 to 99.
    int draw = random.Range(1, kDrawCount + 1);
    outcome.drawn = draw <= ReSkinCharacter::kOpponentWingDraws;
    if (*outcome.drawn) outcome.opponentWing = true;  // a miss leaves the scene's wing alone
  } else {
    outcome.opponentWing = side.cachedWing;
  }
  return outcome;
}

}  // namespace game
