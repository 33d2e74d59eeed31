#include "game/menus/collection_tile.h"

#include "game/menus/collection_view.h"

namespace game {

void CollectionTile::Selected(bool selected) { ShowObject(uiSelected, selected); }

void CollectionTile::Unlock(bool select) {
  ShowObject(uiLock, false);
  Selected(select);
}

}  // namespace game
