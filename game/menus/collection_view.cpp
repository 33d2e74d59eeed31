/*
 * Switches a tab's offer buttons off together, or sets them from one tile and its profile record.
 */
#include "game/menus/collection_view.h"

#include "game/menus/collection_labels.h"

namespace game {

void HideOffers(const OfferButtons& b) {
  for (auto* button : {&b.tryVideo, &b.coin, &b.gem, &b.video, &b.shop}) ShowObject(*button, false);
}

void ShowOffers(const CollectionTile& tile, const CharacterDB& record, const OfferButtons& b) {
  // Each button is set both ways, so offers left over from the previous tile disappear.
  ShowObject(b.tryVideo, tile.haveTryVideo);
  ShowObject(b.coin, tile.haveUnlockCoin);
  ShowObject(b.gem, tile.haveUnlockGem);
  ShowObject(b.video, tile.haveUnlockVideo);
  ShowObject(b.shop, tile.haveShowShop);
  SetLabel(b.coinText, std::to_string(tile.priceCoin));
  SetLabel(b.gemText, std::to_string(tile.priceGem));
  // A record with 2 videos watched and a price of 5 reads "2/5".
  SetLabel(b.videoText, VideoProgressLabel(record.countVideo, tile.priceVideo));
}

}  // namespace game
