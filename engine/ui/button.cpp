/*
 * Carries out a button's click, sound first and then the onClick handlers, and reads the button's
 * fields.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/core/field_reader.h"
#include "engine/core/world.h"

namespace rd {

void PlayClickSound(Component& from, const std::string& clip) {
  if (clip.empty()) return;
  if (auto* audio = from.world().GetSystem<Audio>()) audio->PlayClick(clip);
}

// Presses arrive here through OnClicked, so this one check covers them and scripts alike.
void Button::Click() {
  if (!usable()) return;
  PlayClickSound(*this, clickSound);
  onClick.Invoke();
}

void Button::Fields(Button& b, FieldReader& f) {
  Selectable::Fields(b, f);
  f.String("clickSound", &b.clickSound);
}

}  // namespace rd
