/*
 * Saves position and rotation on start and again at each enable; disabling writes the latest saved
 * pair back.
 */
#include "game/duel/distance_correction.h"

#include "engine/core/transform.h"

namespace game {

void DistanceCorrection::Remember() {
  InitPosition = transform().position();
  InitRotation = transform().rotation();
}

void DistanceCorrection::OnDisable() {
  transform().SetPosition(InitPosition);
  transform().SetRotation(InitRotation);
}

}  // namespace game
