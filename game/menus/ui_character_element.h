#pragma once
// One character tile of the collection screen; its lock mark follows the profile record of `id`.
#include <string>

#include "game/menus/collection_tile.h"
#include "engine/core/field_reader.h"

namespace game {

class UICharacterElement final : public CollectionTile {
 public:
  static void Fields(UICharacterElement& t, rd::FieldReader& f);  // its designer fields
  std::string id;  // the character id ("char_venom")

  void Start() override;
};

}  // namespace game
