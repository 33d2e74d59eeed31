#pragma once
// The collection tiles' unlock prices come from the catalogue (characters and wings from
// catalogue.json, weapons from weapons.json), never from the screen's own data.
#include <vector>

#include "engine/core/object.h"
#include "game/core/setting.h"
#include "game/menus/ui_character_element.h"
#include "game/menus/ui_weapon_element.h"
#include "game/menus/ui_wing_element.h"

namespace game {

// Characters by id, weapon tile i by weapon index i, wing tile n by wing n (tile 0 is no wing and
// costs nothing). A tile the catalogue has no price for keeps the prices it has.
void ApplyCataloguePrices(const Setting& setting, const std::vector<rd::Handle<UICharacterElement>>& characters,
                          const std::vector<rd::Handle<UIWeaponElement>>& weapons,
                          const std::vector<rd::Handle<UIWingElement>>& wings);

}  // namespace game
