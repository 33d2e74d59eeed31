#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace rd {

void PlayClickSound(Component& from, const std::string& clip) {
  if (clip.empty()) return;
  if (auto* audio = from.world().GetSystem<Audio>()) audio->PlayClick(clip);
}

void Button::Click() {
  if (!usable()) return;
  PlayClickSound(*this, clickSound);
  onClick.Invoke();
}

}  // namespace rd
