/*
 * Flips the state on a click and keeps the checkmark in step with it; listeners hear only of real
 * changes.
 */
#include "engine/ui/toggle.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace rd {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark() {
  if (GameObject* mark = checkmark.live()) mark->SetActive(isOn_);
}

void Toggle::OnClicked() {
  PlayClickSound(*this, clickSound);
  SetIsOn(!isOn_);
}

void Toggle::Fields(Toggle& t, FieldReader& f) {
  Selectable::Fields(t, f);
  bool on = t.isOn();
  f.Ref("checkmark", &t.checkmark).String("clickSound", &t.clickSound).Bool("isOn", &on);
  // Goes through SetIsOn so the checkmark follows the loaded state, without an event.
  t.SetIsOn(on, false);
}

}  // namespace rd
