#pragma once
// One weapon tile of the collection screen: the weapon's index in the profile and the preview
// pose that shows a fighter holding it.
#include <string>

#include "game/menus/collection_tile.h"
#include "engine/core/field_reader.h"

namespace game {

class UIWeaponElement final : public CollectionTile {
 public:
  static void Fields(UIWeaponElement& t, rd::FieldReader& f);  // its designer fields
  int index = 0;
  std::string idAnimation;

  void Start() override;
};

}  // namespace game
