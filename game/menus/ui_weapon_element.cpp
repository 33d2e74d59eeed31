#include "game/menus/ui_weapon_element.h"

#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"

namespace game {

void UIWeaponElement::Fields(UIWeaponElement& t, rd::FieldReader& f) {
  // "index" is the prefab format's own key (which of several same components), hence the longer name.
  f.Int("weaponIndex", &t.index, 0, 1000).String("idAnimation", &t.idAnimation);
  ReadOfferFields(t, f);
}

void UIWeaponElement::Start() { ShowLockFor(uiLock, WeaponRecord(index)); }

}  // namespace game
