#include "game/menus/ui_weapon_element.h"

#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"

namespace game {

void UIWeaponElement::Start() { ShowLockFor(uiLock, WeaponRecord(index)); }

}  // namespace game
