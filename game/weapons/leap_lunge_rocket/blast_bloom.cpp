/*
 * Derives scale and opacity from a step count alone, so restarting the count in OnEnable replays
 * the whole flash.
 */
#include "game/weapons/leap_lunge_rocket/blast_bloom.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void BlastBloom::OnEnable() {
  step_ = 0;
  Show(0);
}

void BlastBloom::FixedUpdate() { Show(++step_); }

void BlastBloom::Show(int step) {
  const float grown = std::min(1.f, static_cast<float>(step) / std::max(1, growSteps));
  // With the defaults, step 1 gives 0.35 + 0.65 × 0.25 = 0.5125, and step 4 reaches 1.
  const float size = startSize + (1 - startSize) * grown;
  gameObject().transform.SetLocalScale({size, size});
  // Stays 0 until growth ends; with the defaults, step 8 gives 4 / 8, half opacity, and step 12
  // onward is transparent.
  const float fading = static_cast<float>(std::max(0, step - growSteps)) / std::max(1, fadeSteps);
  if (auto* art = gameObject().GetComponent<rd::SpriteRenderer>()) art->color.a = std::max(0.f, 1 - fading);
}

void BlastBloom::Fields(BlastBloom& b, rd::FieldReader& f) {
  f.Float("startSize", &b.startSize, 0, 1).Int("growSteps", &b.growSteps, 1, 100).Int("fadeSteps", &b.fadeSteps, 1, 500);
}

}  // namespace game
