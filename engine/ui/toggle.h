#pragma once
// An on/off switch: a click flips it; the checkmark object shows while it is on.
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace rd {

class FieldReader;

class Toggle : public Selectable {
 public:
  static void Fields(Toggle& t, FieldReader& f);

  Handle<GameObject> checkmark;
  UiEvent<bool> onValueChanged;
  std::string clickSound = "click_button";

  bool isOn() const { return isOn_; }
  // notify = false sets it quietly (when a screen shows a saved setting).
  void SetIsOn(bool on, bool notify = true);
  void Start() override { ShowCheckmark(); }

 protected:
  void OnClicked() override;

 private:
  void ShowCheckmark();
  bool isOn_ = false;
};

}  // namespace rd
