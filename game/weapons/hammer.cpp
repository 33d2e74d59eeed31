/*
 * Hooks into the dash blade's launch, dash end and recharge to switch the gas and recolour the
 * gauge line.
 */
#include "game/weapons/hammer.h"

#include "engine/core/field_reader.h"
#include "engine/render/line_renderer.h"
#include "game/weapons/dash_effects.h"

namespace game {

void Hammer::Start() {
  // Read before the base Start, so Base keeps the colour the line had before that code ran.
  if (rd::LineRenderer* line = SwordCharge.get()) Base = line->startColor;
  DashSpinBlade::Start();
}

void Hammer::OnLaunch() {
  ShowEffect(Gas, true);
  if (rd::LineRenderer* line = SwordCharge.get()) line->startColor = {0, 0, 0, 1};
}

void Hammer::OnDashEnd() {
  ShowEffect(Gas, false);
  DashSpinBlade::OnDashEnd();
}

void Hammer::OnRecharged() {
  if (rd::LineRenderer* line = SwordCharge.get()) line->startColor = Base;
}

void Hammer::Fields(Hammer& h, rd::FieldReader& f) {
  DashSpinBlade::Fields(h, f);
  f.Ref("Gaz", &h.Gas);
}

}  // namespace game
