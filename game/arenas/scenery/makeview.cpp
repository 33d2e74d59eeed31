/*
 * Swings the scale between two limits taken from the starting x scale, which sets the height too.
 */
#include "game/arenas/scenery/makeview.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

void makeview::Start() {
  taille = normaltaille = transform().localScale().x;
  Maxtaille = normaltaille * kReach;
  Mintaille = normaltaille / kReach;
}

void makeview::FixedUpdate() {
  transform().SetLocalScale({taille, newButtonGrwo ? taille * 0.5f + 0.1f : taille});
  float step = normaltaille / kStepsPerSize;
  if (grow) {
    taille += step;
    // Tested after the change, so the size passes a limit by up to one step before turning.
    if (taille > Maxtaille) grow = false;
  } else {
    taille -= step;
    if (taille < Mintaille) grow = true;
  }
}

}  // namespace game
