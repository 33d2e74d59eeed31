/*
 * Lays the canvases out, then routes each finger: Press finds the widget under a new touch and
 * captures it, and Follow passes that widget the finger's events until release. captures_ says
 * which widget gets a finger, while owned_ also keeps fingers that hit a graphic with no widget.
 * Layout comes before the touches, because hits are tested against the rectangles it sets.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace rd {

UiSystem::UiSystem(World& world) : world_(world) {}

UiSystem* UiSystem::Of(World& world) { return world.GetSystem<UiSystem>(); }

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : world_.FindObjectsOfType<Canvas>())
    if (c->enabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void UiSystem::Layout() {
  Input* input = Input::Of(world_);
  Vec2 window = input ? input->windowSize() : Vec2{1920, 1080};
  for (Canvas* c : world_.FindObjectsOfType<Canvas>(true)) c->SetPixelSize(window);
  if (input) {
    // A temporary canvas with default settings supplies the input's scale, so it does not depend
    // on which canvases the scene has.
    Canvas reference;
    reference.SetPixelSize(window);
    input->SetCanvasScale(reference.scale());
  }
  for (GridLayout* g : world_.FindObjectsOfType<GridLayout>()) g->Arrange();
}

void UiSystem::BeginFrame() {
  Input* input = Input::Of(world_);
  // On a frame nobody sees, the layout is only wanted by fingers looking for their widgets: the
  // next drawn frame lays out before it draws, and a widget looked up by name lays out first.
  bool unseen = painter_ && painter_->frameSkipped();
  if (!unseen || (input && !input->touches().empty())) Layout();
  if (!input) return;
  // Fingers lifted before this frame are gone from the input, and free again.
  std::erase_if(owned_, [input](int id) { return input->touch(id) == nullptr; });
  for (const Touch& t : input->touches()) {
    // Pressed before the lookup, so a finger that begins and ends within one frame gets both its
    // down and its up.
    if (t.began) Press(t);
    auto it = captures_.find(t.id);
    if (it == captures_.end()) continue;
    Follow(t, it->second);
    if (t.ended) captures_.erase(it);
  }
}

PointerTarget* AsPointerTarget(Component* c) { return c ? CachedCast<PointerTarget>(c) : nullptr; }

// Climbs from the hit object to the first component that accepts the pointer. A press on a
// button's label reaches the button; one on a disabled button passes to an enclosing widget, if
// there is one.
Component* PointerTargetFor(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    for (auto& c : o->components()) {
      PointerTarget* p = AsPointerTarget(c.get());
      if (p && !c->destroying() && c->isActiveAndEnabled() && p->AcceptsPointer()) return c.get();
    }
  return nullptr;
}

PointerEvent UiSystem::EventFor(const Touch& t, const Component& target, GameObject* hit) const {
  Canvas* canvas = target.gameObject().GetComponentInParent<Canvas>();
  float scale = canvas ? canvas->scale() : 1.f;
  // Canvas positions are pixels divided by the scale: at scale 2, pixel 300 is canvas unit 150.
  return {t.id, t.position, t.position / scale, t.startPosition / scale, hit};
}

void UiSystem::Press(const Touch& t) {
  // Uses the start position, since the finger may already have moved within its first frame.
  GameObject* hit = Raycast(t.startPosition);
  if (hit) owned_.insert(t.id);
  Component* target = PointerTargetFor(hit);
  if (!target) return;  // swallowed, or nothing there
  captures_[t.id] = Capture{Handle<Component>(target), false};
  AsPointerTarget(target)->OnPointerDown(EventFor(t, *target, hit));
}

void UiSystem::Follow(const Touch& t, Capture& capture) {
  // The widget may be destroyed while held; the rest of that finger's events then go nowhere.
  Component* target = capture.target.live();
  if (!target) return;
  if (t.moved && !capture.dragging && !AsPointerTarget(target)->KeepsDrag()) {
    ScrollView* scroll = target->gameObject().GetComponentInParent<ScrollView>();
    if (scroll && scroll->isActiveAndEnabled()) {
      PointerEvent e = EventFor(t, *scroll);
      // Measured in canvas units from where the finger went down, so the threshold follows the
      // interface's scale.
      if (Distance(e.canvas, e.startCanvas) > scroll->dragThreshold) {
        capture.dragging = true;
        // When the scroll view was the pressed widget itself, it has already had its
        // OnPointerDown.
        if (scroll != target) {
          // The old widget is cancelled before the capture moves, and so never sees the release as
          // a click.
          AsPointerTarget(target)->OnPointerCancel();
          capture.target.Reset(scroll);
          target = scroll;
          scroll->OnPointerDown(e);
        }
      }
    }
  }
  PointerTarget* p = AsPointerTarget(target);
  // Built after the possible hand-over, because the scale comes from the final target's canvas.
  PointerEvent e = EventFor(t, *target);
  if (t.moved) p->OnPointerDrag(e);
  if (t.canceled) p->OnPointerCancel();
  else if (t.ended) p->OnPointerUp(e);
}

namespace {

bool ClipsChildren(const GameObject& o) { return o.GetComponent<ScrollView>() != nullptr; }

GameObject* HitIn(GameObject& o, Vec2 canvasPoint) {
  if (!o.activeInHierarchy()) return nullptr;
  auto* rt = o.GetComponent<RectTransform>();
  bool inside = rt && rt->ContainsCanvasPoint(canvasPoint);
  // A scroll view's children are clipped when drawn, so outside its rectangle they cannot be hit
  // either. Other objects may have children reaching beyond their own rectangle, so those are
  // still searched.
  if (ClipsChildren(o) && !inside) return nullptr;
  const auto& children = o.children();
  // Last child first, the reverse of drawing order; the object's own graphics come after its
  // children.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = HitIn(**it, canvasPoint)) return hit;
  if (!inside) return nullptr;
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled() && g->raycastTarget) return &o;
  return nullptr;
}

}  // namespace

GameObject* UiSystem::Raycast(Vec2 pixel) const {
  auto canvases = SortedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* c = *it;
    Vec2 p = pixel / c->scale();
    const auto& children = c->gameObject().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (GameObject* hit = HitIn(**child, p)) return hit;
  }
  return nullptr;
}

// The reverse of Raycast's conversion: canvas units times the scale give window pixels.
bool UiSystem::CenterPixel(const GameObject& object, Vec2* pixel) const {
  auto* rt = object.GetComponent<RectTransform>();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return false;
  *pixel = rt->CanvasCenter() * canvas->scale();
  return true;
}

}  // namespace rd
