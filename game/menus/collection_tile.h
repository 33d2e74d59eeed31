#pragma once
// What every tile of the collection screen shares: its selected and lock marks, the unlock offers
// the designer gave the item, and their prices (the catalogue's, see collection_prices.h).
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/field_reader.h"

namespace game {

class CollectionTile : public rd::Behaviour {
 public:
  // The unlock offers and prices every kind of tile reads with its own fields.
  static void ReadOfferFields(CollectionTile& t, rd::FieldReader& f);
  rd::Handle<rd::GameObject> uiSelected, uiLock;
  bool haveUnlockCoin = false, haveUnlockGem = false, haveUnlockVideo = false, haveTryVideo = false;
  bool haveShowShop = false;
  int priceCoin = 0, priceGem = 0, priceVideo = 1;

  void Selected(bool selected);
  // Hides the lock mark, then shows or hides the selected mark.
  void Unlock(bool select);
};

}  // namespace game
