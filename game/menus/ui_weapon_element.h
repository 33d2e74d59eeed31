#pragma once
// One weapon tile of the collection screen: the weapon's index in the profile and the preview
// pose that shows a fighter holding it.
#include <string>

#include "game/menus/collection_tile.h"

namespace game {

class UIWeaponElement final : public CollectionTile {
 public:
  int index = 0;
  std::string idAnimation;

  void Start() override;
};

}  // namespace game
