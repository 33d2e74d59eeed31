/*
 * Copies coin, gem and video prices from the settings onto the tiles, matching characters by id
 * and the other two by position.
 */
#include "game/menus/collection_prices.h"

namespace game {

namespace {

// Accepts null, so an empty handle in a tile list is passed over.
void SetPrices(CollectionTile* tile, const ItemPrices& prices) {
  if (!tile) return;
  tile->priceCoin = prices.coin;
  tile->priceGem = prices.gem;
  tile->priceVideo = prices.video;
}

}  // namespace

void ApplyCataloguePrices(const Setting& setting, const std::vector<rd::Handle<UICharacterElement>>& characters,
                          const std::vector<rd::Handle<UIWeaponElement>>& weapons,
                          const std::vector<rd::Handle<UIWingElement>>& wings) {
  for (const auto& handle : characters)
    if (UICharacterElement* tile = handle.get())
      if (auto it = setting.characterPrices.find(tile->id); it != setting.characterPrices.end()) SetPrices(tile, it->second);
  // The shorter list ends the loop, so surplus tiles or prices are ignored.
  for (size_t i = 0; i < weapons.size() && i < setting.weaponPrices.size(); ++i) SetPrices(weapons[i].get(), setting.weaponPrices[i]);
  // Wing prices start at wing 1: tile 3 takes wingPrices[2].
  for (size_t n = 1; n < wings.size() && n <= setting.wingPrices.size(); ++n) SetPrices(wings[n].get(), setting.wingPrices[n - 1]);
}

}  // namespace game
