/*
 * Tracks one press on a widget and shows it through tint and sprite. pressed_ lasts from press to
 * release or cancel, while over_ follows whether the finger is inside, so sliding off restores the
 * normal look and sliding back presses it again. Each pointer handler updates these flags and then
 * calls ApplyLook.
 */
#include "engine/ui/selectable.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace rd {

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.live()) return g;
  return gameObject().GetComponent<Graphic>();
}

bool Selectable::Inside(const PointerEvent& e) const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  return rt && rt->ContainsCanvasPoint(e.canvas);
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = over_ = true;
  ApplyLook();
}

void Selectable::OnPointerDrag(const PointerEvent& e) {
  over_ = Inside(e);
  ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent& e) {
  // Decided before the flags are cleared, and OnClicked runs last, so its handler finds the widget
  // already released.
  bool click = pressed_ && Inside(e) && usable();
  pressed_ = over_ = false;
  ApplyLook();
  if (click) OnClicked();
}

void Selectable::OnPointerCancel() {
  pressed_ = over_ = false;
  ApplyLook();
}

void Selectable::ApplyLook() {
  Graphic* g = graphic();
  if (!g) return;
  bool down = pressed_ && over_;
  // Disabled outranks pressed, so switching interactable off during a press shows the disabled
  // look at the next ApplyLook.
  g->stateTint = !interactable ? disabledTint : down ? pressedTint : normalTint;
  // Only an Image has a sprite to swap; clearing stateSprite brings its own sprite back.
  if (auto* image = CachedCast<Image>(g))
    image->stateSprite = !interactable ? disabledSprite : down ? pressedSprite : std::string();
}

void Selectable::Fields(Selectable& s, FieldReader& f) {
  f.Bool("interactable", &s.interactable)
      .Ref("targetGraphic", &s.targetGraphic)
      .Color("normalTint", &s.normalTint)
      .Color("pressedTint", &s.pressedTint)
      .Color("disabledTint", &s.disabledTint)
      .String("pressedSprite", &s.pressedSprite)
      .String("disabledSprite", &s.disabledSprite);
}

}  // namespace rd
