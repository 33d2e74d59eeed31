#include "game/menus/ui_character_element.h"

#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"

namespace game {

void UICharacterElement::Start() { ShowLockFor(uiLock, CharacterRecord(id)); }

}  // namespace game
