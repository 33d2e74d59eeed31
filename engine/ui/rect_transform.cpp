/*
 * Turns anchors, pivot and offsets into a rectangle, and nested scales into transforms between an
 * object's space and the canvas. rect() asks the parent for its rectangle, recursing upwards until
 * a Canvas supplies its size or nothing is found. Scale plays no part there; it enters through
 * ToParent, which ToCanvas chains for hit tests and canvas bounds. Nothing is cached, so changes
 * to a parent show in the next call.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace rd {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

void RectTransform::SetFixed(Vec2 anchor, Vec2 pivot_, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  pivot = pivot_;
  anchoredPosition = position;
  sizeDelta = size;
}

Rect RectTransform::ParentRect() const {
  GameObject* parent = gameObject().parent();
  if (!parent) return {};
  // A RectTransform wins over a Canvas on the same object; with neither, the parent rectangle is
  // empty.
  if (auto* rt = parent->GetComponent<RectTransform>()) return rt->rect();
  if (auto* c = parent->GetComponent<Canvas>()) return {0, 0, c->size().x, c->size().y};
  return {};
}

Rect RectTransform::rect() const {
  Rect p = ParentRect();
  Vec2 lo{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
  Vec2 hi{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
  // Horizontally, a 1000 wide parent at x 0, anchors 0 and 1, sizeDelta -40 and pivot 0.5 give
  // size 960, an anchor point of 500 and a left edge of 500 - 480 = 20.
  Vec2 size = (hi - lo) + sizeDelta;
  // The anchor point the pivot is placed from: between the anchors, weighted by the pivot.
  Vec2 anchorPoint{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)};
  Vec2 pivotPoint = anchorPoint + anchoredPosition;
  return {pivotPoint.x - pivot.x * size.x, pivotPoint.y - pivot.y * size.y, size.x, size.y};
}

Affine RectTransform::ToParent() const {
  Rect r = rect();
  Vec2 p{r.x + pivot.x * r.w, r.y + pivot.y * r.h};
  // Applied right to left: the pivot moves to the origin, the scale acts, and the pivot moves
  // back, so the pivot itself stays put.
  return Affine::Translate(p) * Affine::Scale(transform().localScale()) * Affine::Translate(-p);
}

Affine RectTransform::ToCanvas() const {
  Affine t = ToParent();
  for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) break;
    // The parent's step goes on the left so that it acts after the child's. The walk ends at the
    // first ancestor without a RectTransform.
    t = rt->ToParent() * t;
  }
  return t;
}

bool RectTransform::CanvasToLocal(Vec2 canvasPoint, Vec2* local) const {
  Affine t = ToCanvas();
  // A zero scale flattens the space and has no inverse. *local is left untouched then, and
  // ScrollView::LocalPointer relies on that for its fallback.
  if (std::abs(t.Determinant()) < 1e-9f) return false;
  *local = t.Inverse().Apply(canvasPoint);
  return true;
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
  Vec2 local;
  return CanvasToLocal(canvasPoint, &local) && rect().Contains(local);
}

Rect RectTransform::CanvasRect() const {
  Rect r = rect();
  Affine t = ToCanvas();
  Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.right(), r.bottom()});
  // A negative scale swaps the corners, hence min and abs. Two opposite corners are enough because
  // ToParent only scales and translates.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::CanvasCenter() const { return ToCanvas().Apply(rect().center()); }

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void RectTransform::Fields(RectTransform& r, FieldReader& f) {
  f.Vec2("anchorMin", &r.anchorMin)
      .Vec2("anchorMax", &r.anchorMax)
      .Vec2("pivot", &r.pivot)
      .Vec2("anchoredPosition", &r.anchoredPosition)
      .Vec2("sizeDelta", &r.sizeDelta);
}

}  // namespace rd
