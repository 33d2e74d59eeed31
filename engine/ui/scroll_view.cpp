/*
 * Moves the content's anchoredPosition with the finger and lets it glide after release. A press
 * stores the starting pointer and content positions, drags place the content relative to them and
 * estimate a velocity, and Update spends that velocity once dragging_ is off. Both paths move the
 * content through SetContentPosition, so the edge limits hold for drags and glides alike. Times
 * are unscaled, so scrolling ignores the game's time scale.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace rd {

namespace {
constexpr float kStopSpeed = 1;  // reference pixels per second below which gliding ends
}

Vec2 ScrollView::Clamped(Vec2 p) const {
  auto* view = gameObject().GetComponent<RectTransform>();
  auto* c = content.live();
  if (!view || !c) return p;
  Rect v = view->rect(), r = c->rect();
  // Offsets run from lo to 0: a 400 high view on 1000 high content allows -600 to 0. Content
  // smaller than the view gets lo = 0 and stays at the top left.
  Vec2 lo{std::min(0.f, v.w - r.w), std::min(0.f, v.h - r.h)};
  if (horizontal) p.x = Clamp(p.x, lo.x, 0.f);
  if (vertical) p.y = Clamp(p.y, lo.y, 0.f);
  return p;
}

void ScrollView::SetContentPosition(Vec2 position) {
  if (auto* c = content.live()) c->anchoredPosition = Clamped(position);
}

Vec2 ScrollView::contentPosition() const {
  auto* c = content.live();
  return c ? c->anchoredPosition : Vec2{};
}

Vec2 ScrollView::LocalPointer(const PointerEvent& e) const {
  auto* view = gameObject().GetComponent<RectTransform>();
  // Canvas coordinates remain the answer when there is no RectTransform or the conversion fails.
  Vec2 local = e.canvas;
  if (view) view->CanvasToLocal(e.canvas, &local);
  return local;
}

void ScrollView::OnPointerDown(const PointerEvent& e) {
  dragging_ = true;
  velocity_ = {};
  // The drag starts where the finger went down, so taking over after the threshold does not jump.
  PointerEvent start = e;
  start.canvas = e.startCanvas;
  pointerStart_ = lastPointer_ = LocalPointer(start);
  contentStart_ = contentPosition();
  lastTime_ = world().time().unscaledTime;
}

void ScrollView::OnPointerDrag(const PointerEvent& e) {
  Vec2 p = LocalPointer(e);
  // A finger at rest leaves lastTime_ alone, which is how OnPointerUp can tell how long it has
  // paused.
  if (!dragging_ || p == lastPointer_) return;
  // Measured from the start of the drag rather than added up per event, so after overshooting an
  // edge the content waits until the finger comes back.
  SetContentPosition(contentStart_ + Masked(p - pointerStart_));
  double now = world().time().unscaledTime;
  float dt = static_cast<float>(now - lastTime_);
  // With almost no time passed the speed would blow up. lastPointer_ is kept as well, so the
  // distance counts in the next sample.
  if (dt > 1e-4f) {
    // Smoothed, so one jittery event does not decide the throw.
    velocity_ = Lerp(velocity_, Masked(p - lastPointer_) / dt, 0.6f);
    lastTime_ = now;
    lastPointer_ = p;
  }
}

void ScrollView::OnPointerUp(const PointerEvent& e) {
  // Takes in the last movement before the pause is measured, so a finger still moving at release
  // keeps its throw.
  OnPointerDrag(e);
  dragging_ = false;
  // A finger that stopped before lifting throws nothing.
  if (world().time().unscaledTime - lastTime_ > 0.1 || !inertia) velocity_ = {};
}

void ScrollView::Update() {
  if (dragging_) return;
  if (velocity_.LengthSquared() < kStopSpeed * kStopSpeed) {
    velocity_ = {};
    return;
  }
  float dt = world().time().unscaledDeltaTime;
  Vec2 before = contentPosition();
  SetContentPosition(before + velocity_ * dt);
  Vec2 after = contentPosition();
  // Raising to dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000 falls to
  // 135 after one second, in however many frames.
  velocity_ *= std::pow(decelerationRate, dt);
  // Stopped by an edge: no gliding into it.
  if (std::abs(after.x - before.x) < 1e-4f) velocity_.x = 0;
  if (std::abs(after.y - before.y) < 1e-4f) velocity_.y = 0;
}

void ScrollView::Fields(ScrollView& s, FieldReader& f) {
  f.Ref("content", &s.content)
      .Bool("horizontal", &s.horizontal)
      .Bool("vertical", &s.vertical)
      .Float("dragThreshold", &s.dragThreshold, 0, 1000)
      .Bool("inertia", &s.inertia)
      .Float("decelerationRate", &s.decelerationRate, 0, 1);
}

}  // namespace rd
