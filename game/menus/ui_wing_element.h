#pragma once
// One wing tile of the collection screen: wing number `index` (its profile record is entry
// index - 1 of the wing list), or with wing0 the "no wing" tile, which is never locked.
#include <string>

#include "game/menus/collection_tile.h"
#include "engine/core/field_reader.h"

namespace game {

class UIWingElement final : public CollectionTile {
 public:
  static void Fields(UIWingElement& t, rd::FieldReader& f);  // its designer fields
  int index = 0;
  std::string idAnimation;
  bool wing0 = false;

  void Start() override;
};

}  // namespace game
