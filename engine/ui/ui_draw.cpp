// Drawing the canvases: each object's graphics in its own space, then its children on top,
// clipped to a scroll view's rectangle.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace rd {

namespace {

Rect ScreenBounds(const Affine& t, Rect r) {
  Vec2 a = t.Apply({r.x, r.y}), b = t.Apply({r.right(), r.bottom()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

void UiSystem::Render() {
  // An undrawn frame needs no second layout: the next frame lays out before anything reads it.
  if (!painter_ || painter_->frameSkipped()) return;
  Layout();
  for (Canvas* c : SortedCanvases()) {
    float s = c->scale();
    painter_->PushTransform(Affine::Scale({s, s}));
    for (GameObject* child : c->gameObject().children()) Draw(*painter_, *child);
    painter_->PopTransform();
  }
}

void UiSystem::Draw(Painter& painter, GameObject& object) {
  if (!object.activeInHierarchy()) return;
  auto* rt = object.GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->rect();
  painter.PushTransform(rt->ToParent());
  auto* mask = object.GetComponent<RectMask>();
  if (mask) {
    float p = mask->padding;
    painter.PushClip(ScreenBounds(painter.transform(), {r.x - p, r.y - p, r.w + 2 * p, r.h + 2 * p}));
  }
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->enabled()) g->Draw(painter, r);
  bool clip = object.GetComponent<ScrollView>() != nullptr;
  if (clip) painter.PushClip(ScreenBounds(painter.transform(), r));
  for (GameObject* child : object.children()) Draw(painter, *child);
  if (clip) painter.PopClip();
  if (mask) painter.PopClip();
  painter.PopTransform();
}

}  // namespace rd
