/*
 * Reads the fields common to the collection's tiles and switches their selected and lock marks
 * through ShowObject, which skips a missing object.
 */
#include "game/menus/collection_tile.h"

#include "game/menus/collection_view.h"

namespace game {

// Reads only the marks and the offer flags; the prices are filled in by ApplyCataloguePrices.
void CollectionTile::ReadOfferFields(CollectionTile& t, rd::FieldReader& f) {
  f.Ref("uiSelected", &t.uiSelected).Ref("uiLock", &t.uiLock);
  f.Bool("haveUnlockCoin", &t.haveUnlockCoin).Bool("haveUnlockGem", &t.haveUnlockGem);
  f.Bool("haveUnlockVideo", &t.haveUnlockVideo).Bool("haveTryVideo", &t.haveTryVideo).Bool("haveShowShop", &t.haveShowShop);
}

void CollectionTile::Selected(bool selected) { ShowObject(uiSelected, selected); }

void CollectionTile::Unlock(bool select) {
  ShowObject(uiLock, false);
  Selected(select);
}

}  // namespace game
