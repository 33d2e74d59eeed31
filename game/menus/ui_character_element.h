#pragma once
// One character tile of the collection screen; its lock mark follows the profile record of `id`.
#include <string>

#include "game/menus/collection_tile.h"

namespace game {

class UICharacterElement final : public CollectionTile {
 public:
  std::string id;  // the character id ("char_venom")

  void Start() override;
};

}  // namespace game
