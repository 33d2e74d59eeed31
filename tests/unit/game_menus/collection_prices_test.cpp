// The collection tiles take their unlock prices from the catalogue.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/menus/collection_prices.h"

namespace game {
namespace {

// Each tile starts at 7 for all three prices, a number found nowhere in the test's catalogue. A
// tile that still reads 7, 7, 7 after the call was therefore left alone, not given a price that
// happens to match.
template <class Tile>
rd::Handle<Tile> MakePricedTile(rd::World& world, const char* name) {
  Tile* tile = world.CreateObject(name)->AddComponent<Tile>();
  tile->priceCoin = 7;
  tile->priceGem = 7;
  tile->priceVideo = 7;
  return rd::Handle<Tile>(tile);
}

struct Shown {
  int coin, gem, video;
};

// Reads through the base type, so one table of cases can hold character, weapon and wing tiles
// together.
Shown PricesOf(const CollectionTile* tile) { return {tile->priceCoin, tile->priceGem, tile->priceVideo}; }

// Characters by id, weapons by tile position, wing tile n by wing n; the no-wing tile and any tile
// the catalogue does not price keep what they had.
TEST(CollectionPrices, EachTileTakesItsItemsPricesFromTheCatalogue) {
  rd::World world;
  Setting setting;
  setting.characterPrices = {{"char_b", {100, 2, 3}}};
  // The list position is the weapon tile's index: entry 1 gives 750, 30, 4 to weapons[1], and
  // weapons[2] finds no entry.
  setting.weaponPrices = {{500, 10, 2}, {750, 30, 4}};
  // Tile 0 is the no-wing tile, so wing tile n takes entry n - 1: tile 1 gets entry 0, and tile 2
  // would need entry 1, which does not exist. The coin price of 0 is a real price and must replace
  // the 7.
  setting.wingPrices = {{0, 50, 3}};
  std::vector<rd::Handle<UICharacterElement>> characters = {MakePricedTile<UICharacterElement>(world, "a"),
                                                            MakePricedTile<UICharacterElement>(world, "b")};
  // Only char_b is in the catalogue, so the first tile shows what happens to an id without an
  // entry.
  characters[0]->id = "char_a";
  characters[1]->id = "char_b";
  std::vector<rd::Handle<UIWeaponElement>> weapons = {MakePricedTile<UIWeaponElement>(world, "w0"),
                                                      MakePricedTile<UIWeaponElement>(world, "w1"),
                                                      MakePricedTile<UIWeaponElement>(world, "w2")};
  std::vector<rd::Handle<UIWingElement>> wings = {MakePricedTile<UIWingElement>(world, "none"),
                                                  MakePricedTile<UIWingElement>(world, "wing1"),
                                                  MakePricedTile<UIWingElement>(world, "wing2")};
  ApplyCataloguePrices(setting, characters, weapons, wings);
  struct Case {
    const char* what;
    const CollectionTile* tile;
    Shown expected;
  } cases[] = {
      {"a character the catalogue prices", characters[1].get(), {100, 2, 3}},
      {"a character it does not", characters[0].get(), {7, 7, 7}},
      {"weapon index 1", weapons[1].get(), {750, 30, 4}},
      {"a weapon tile past the catalogue", weapons[2].get(), {7, 7, 7}},
      {"the no-wing tile", wings[0].get(), {7, 7, 7}},
      {"wing 1", wings[1].get(), {0, 50, 3}},
      {"a wing past the catalogue", wings[2].get(), {7, 7, 7}},
  };
  for (const Case& c : cases) {
    Shown got = PricesOf(c.tile);
    EXPECT_EQ(got.coin, c.expected.coin) << c.what;
    EXPECT_EQ(got.gem, c.expected.gem) << c.what;
    EXPECT_EQ(got.video, c.expected.video) << c.what;
  }
}

}  // namespace
}  // namespace game
