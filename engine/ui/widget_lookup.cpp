/*
 * Looks a widget up by name and checks it in steps, each failure writing its own reason.
 * CheckWidgetUsable builds on FindVisibleWidget and then tries the centre along the same path as a
 * real press, Raycast and PointerTargetFor.
 */
#include "engine/ui/widget_lookup.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace rd {

GameObject* FindVisibleWidget(World& world, const std::string& name, std::string* error) {
  GameObject* o = world.Find(name);
  if (!o) {
    *error = world.Find(name, true) ? "widget \"" + name + "\" is hidden" : "no widget named \"" + name + "\"";
    return nullptr;
  }
  auto* rt = o->GetComponent<RectTransform>();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas || !canvas->enabled()) {
    *error = "\"" + name + "\" is not on a canvas";
    return nullptr;
  }
  // BeginFrame may skip the layout on undrawn frames, so the rectangles are brought up to date
  // before they are measured.
  if (auto* ui = UiSystem::Of(world)) ui->Layout();
  Vec2 size = canvas->size();
  if (rt->CanvasRect().Intersect({0, 0, size.x, size.y}).empty()) {
    *error = "widget \"" + name + "\" is off screen or has no size";
    return nullptr;
  }
  return o;
}

bool CheckWidgetUsable(World& world, const std::string& name, std::string* error) {
  GameObject* o = FindVisibleWidget(world, name, error);
  if (!o) return false;
  auto* selectable = o->GetComponent<Selectable>();
  // Objects without a Selectable, such as labels, need only be visible.
  if (!selectable) return true;
  if (!selectable->usable()) {
    *error = "widget \"" + name + "\" is not interactable";
    return false;
  }
  UiSystem* ui = UiSystem::Of(world);
  Vec2 centre;
  if (!ui || !ui->CenterPixel(*o, &centre)) return true;
  GameObject* hit = ui->Raycast(centre);
  // Compares widgets, not hit objects, so a button's own label over its centre does not count as
  // cover.
  if (PointerTargetFor(hit) != selectable) {
    *error = hit ? "widget \"" + name + "\" is covered by \"" + hit->name + "\""
                 : "widget \"" + name + "\" cannot be pressed at its centre";
    return false;
  }
  return true;
}

}  // namespace rd
