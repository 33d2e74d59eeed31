/*
 * Paints a fighter's charge bar and arrow from the fighter's current charge and direction, at the
 * current position of the head. Draw changes nothing in the gauge or the fighter.
 */
#include "game/duel/ability_gauge.h"

#include <algorithm>
#include <array>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/render/painter.h"
#include "engine/render/sorting_layer.h"
#include "game/duel/player_direction.h"

namespace game {

AbilityGauge::AbilityGauge() {
  sortingLayer = rd::kSortingEffects;
  orderInLayer = 50;
}

void AbilityGauge::Draw(rd::Painter& painter, const rd::DrawContext&) {
  const PlayerDirection* p = player.get();
  const rd::GameObject* h = head.get();
  // Either object may be gone before the gauge is, and an AbilityControl of 0 or less hides the
  // gauge.
  if (!p || !h || p->AbilityControl <= 0) return;
  float charge = std::clamp(p->abilityCharge, 0.f, 1.f);
  rd::Vec2 c = h->transform.position() + rd::Vec2{0, above};
  rd::Color ink{0.05f, 0.06f, 0.09f, 0.9f * alpha};
  rd::Rect frame{c.x - width / 2, c.y - height / 2, width, height};
  painter.FillRoundedRect(frame, height / 2, rd::Fill::Solid({0.05f, 0.06f, 0.09f, 0.55f * alpha}), {0.05f, ink});
  float inset = 0.045f;
  // Grows from the left edge: at the default width of 2.2 the inside is 2.11 wide, so half a
  // charge fills 1.055.
  rd::Rect fill{frame.x + inset, frame.y + inset, (width - 2 * inset) * charge, height - 2 * inset};
  // Nearly charged, the fill brightens toward white: the release is about to come.
  rd::Color colour = charge > 0.85f ? rd::Lerp(team, {1, 1, 1, 1}, 0.5f) : team;
  if (fill.w > 0) painter.FillRoundedRect(fill, fill.h / 2, rd::Fill::Solid(colour.WithAlpha(alpha)));
  // The arrow left of the bar: up for the power jump, down for the shield.
  float s = height * 0.9f, x = frame.x - s * 0.9f;
  // A level direction, with y at 0, counts as up.
  float dir = p->direction.y >= 0 ? 1.f : -1.f;
  // The sign moves the base and the tip to opposite sides of the centre, which turns the triangle
  // over.
  std::array<rd::Vec2, 3> arrow{rd::Vec2{x - s / 2, c.y - dir * s / 2}, rd::Vec2{x + s / 2, c.y - dir * s / 2},
                                rd::Vec2{x, c.y + dir * s / 2}};
  painter.FillPolygon(arrow, rd::Fill::Solid(colour.WithAlpha(alpha)), {0.04f, ink});
}

// The sizes are not read here and keep their defaults.
void AbilityGauge::Fields(AbilityGauge& g, rd::FieldReader& f) {
  f.Ref("player", &g.player).Ref("head", &g.head).Color("team", &g.team);
}

}  // namespace game
