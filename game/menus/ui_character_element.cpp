/*
 * Reads a character tile's id and offer fields, and sets its lock mark from the profile at start.
 */
#include "game/menus/ui_character_element.h"

#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"

namespace game {

void UICharacterElement::Fields(UICharacterElement& t, rd::FieldReader& f) {
  f.String("id", &t.id);
  ReadOfferFields(t, f);
}

void UICharacterElement::Start() { ShowLockFor(uiLock, CharacterRecord(id)); }

}  // namespace game
