/*
 * Finds or creates the root canvases that carry interface layers across scene loads, and builds
 * dimmed full-screen objects on them. CreateOverlay goes through OverlayCanvas, so overlays share
 * one canvas, while each call makes a new overlay object.
 */
#include "engine/ui/overlay.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace rd {

GameObject& OverlayCanvas(World& world, int sortOrder) {
  // The sort order alone is not enough: the canvas must also be a root whose name starts with
  // "Overlay", so a scene's own canvas of equal order is not picked up.
  for (Canvas* c : world.FindObjectsOfType<Canvas>(true))
    if (c->sortOrder == sortOrder && c->gameObject().parent() == nullptr &&
        c->gameObject().name.starts_with("Overlay"))
      return c->gameObject();
  GameObject* o = world.CreateObject("Overlay " + std::to_string(sortOrder));
  o->AddComponent<Canvas>()->sortOrder = sortOrder;
  world.DontDestroyOnLoad(o);
  return *o;
}

GameObject& CreateOverlay(World& world, const std::string& name) {
  GameObject* o = world.CreateObject(name, &OverlayCanvas(world));
  o->AddComponent<RectTransform>()->Stretch();
  auto* backdrop = o->AddComponent<Image>();
  backdrop->color = Color{0, 0, 0, 0.85f};
  return *o;
}

}  // namespace rd
