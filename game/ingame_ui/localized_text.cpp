/*
 * Replaces the label's text once, at Start, with the string stored under key; without a label or a
 * key the prefab's text stays.
 */
#include "game/ingame_ui/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

void LocalizedText::Fields(LocalizedText& t, rd::FieldReader& f) {
  f.String("key", &t.key);
}

void LocalizedText::Start() {
  rd::Label* label = gameObject().GetComponent<rd::Label>();
  if (label && !key.empty()) label->text = ResourceManager::GetString(key);
}

}  // namespace game
