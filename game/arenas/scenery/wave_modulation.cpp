/*
 * Drifts the width one way by random amounts until it passes a limit, then turns it round. The
 * height is left alone.
 */
#include "game/arenas/scenery/wave_modulation.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/arenas/hazards/hazard_support.h"

namespace game {

void waveModulation::FixedUpdate() {
  if (Mod > kWidest) Grow = false;
  if (Mod < kNarrowest) Grow = true;
  rd::Random& random = rd::Services::Of(world()).Stream(kSceneryStream);
  // No step exceeds kDrift, so a limit is barely passed.
  Mod += Grow ? random.Range(0.f, kDrift) : random.Range(-kDrift, 0.f);
  transform().SetLocalScale({Mod, transform().localScale().y});
}

}  // namespace game
