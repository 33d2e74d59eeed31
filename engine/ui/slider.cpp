/*
 * Turns presses and drags into a value, and the value into anchors. Both pointer handlers go
 * through SetFromPointer to SetValue, which stores the value, moves the fill and handle, then
 * tells the listeners.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace rd {

void Slider::SetValue(float v, bool notify) {
  // Sorted, so a slider whose minValue is above its maxValue still clamps between the two.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  ShowValue();
  if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0.f : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e);
}

void Slider::OnPointerDrag(const PointerEvent& e) {
  Selectable::OnPointerDrag(e);
  SetFromPointer(e);
}

void Slider::SetFromPointer(const PointerEvent& e) {
  auto* rt = gameObject().GetComponent<RectTransform>();
  Vec2 local;
  if (!usable() || !rt || !rt->CanvasToLocal(e.canvas, &local)) return;
  Rect r = rt->rect();
  if (r.w <= 0) return;
  // With r.x = -250, r.w = 500 and a range of 0 to 10, a finger at local x 50 gives 0.6, so the
  // value 6.
  SetValue(Lerp(minValue, maxValue, Clamp01((local.x - r.x) / r.w)));
}

void Slider::ShowValue() {
  float t = normalizedValue();
  if (auto* fill = fillRect.live()) fill->anchorMax.x = t;
  if (auto* handle = handleRect.live()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::Fields(Slider& s, FieldReader& f) {
  Selectable::Fields(s, f);
  float value = s.value();
  f.Float("minValue", &s.minValue)
      .Float("maxValue", &s.maxValue)
      .Bool("wholeNumbers", &s.wholeNumbers)
      .Float("value", &value)
      .Ref("fillRect", &s.fillRect)
      .Ref("handleRect", &s.handleRect);
  // Set last and quietly, so the clamp uses the range just read and loading fires no event.
  s.SetValue(value, false);
}

}  // namespace rd
