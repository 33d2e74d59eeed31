#pragma once
// A pressable widget: on a press released over it, plays the click sound and calls onClick.
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace rd {

class FieldReader;

class Button : public Selectable {
 public:
  static void Fields(Button& b, FieldReader& f);

  UiEvent<> onClick;
  std::string clickSound = "click_button";  // a clip of the audio system; empty: silent

  // What a click does, for scripts and keyboard shortcuts; nothing when not usable.
  void Click();

 protected:
  void OnClicked() override { Click(); }
};

// Plays an interface click on the audio system's click voice, if there is an audio system.
void PlayClickSound(Component& from, const std::string& clip);

}  // namespace rd
