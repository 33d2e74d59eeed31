/*
 * Sweeps a slanted band of light across an object's rectangle, pauses and repeats. Shining keeps
 * the clock and writes width and progress into a ShineBand on the same object, which draws from
 * them.
 */
#include "game/menus/menu_shining.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"

namespace game {

void Shining::Fields(Shining& s, rd::FieldReader& f) {
  f.Float("width", &s.width, 0, 1).Float("shiningTime", &s.shiningTime, 0.05f, 60);
}

namespace {

constexpr float kSlant = 0.35f;  // horizontal lean of the band per unit of height

rd::Rect ScreenBox(const rd::Affine& t, rd::Rect r) {
  // The min and abs keep the box valid when the transform mirrors an axis.
  rd::Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.right(), r.bottom()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

void ShineBand::Draw(rd::Painter& painter, rd::Rect rect) {
  if (progress < 0 || progress > 1) return;
  float band = width * rect.w;
  float lean = kSlant * rect.h;
  // Enters fully left of the rectangle and leaves fully right of it.
  float x = rect.x - band - lean + progress * (rect.w + band + lean);
  // For a rect at x 0, 200 wide and 100 high, with width 0.2, band is 40 and lean 35: x runs from
  // -75 to 200, so the band starts and ends outside and needs the clip.
  const rd::Vec2 points[] = {{x + lean, rect.y}, {x + lean + band, rect.y}, {x + band, rect.bottom()}, {x, rect.bottom()}};
  painter.PushClip(ScreenBox(painter.transform(), rect));
  painter.FillPolygon(points, rd::Fill::Solid(DrawColor()));
  painter.PopClip();
}

void Shining::Awake() {
  ShineBand* band = gameObject().GetComponent<ShineBand>();
  if (!band) band = gameObject().AddComponent<ShineBand>();
  band_.Reset(band);
}

void Shining::OnEnable() { clock_ = 0; }

void Shining::Update() {
  ShineBand* band = band_.live();
  if (!band) return;
  band->width = width;
  clock_ += world().time().deltaTime;
  float period = std::max(shiningTime, 0.01f);
  // During the pause progress is -1, which makes Draw return early.
  band->progress = clock_ <= period ? std::min(clock_ / period, 1.f) : -1;
  if (clock_ > period + kPause) clock_ = 0;
}

}  // namespace game
