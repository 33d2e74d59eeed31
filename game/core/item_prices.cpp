/*
 * Reads one item's coin, gem and video prices, giving the reader an allowed range for each; video
 * must be at least 1.
 */
#include "game/core/item_prices.h"

namespace game {

namespace {
constexpr int kMostCurrency = 100000000, kMostVideos = 1000;
}  // namespace

void ReadItemPrices(rd::FieldReader& reader, std::string_view key, ItemPrices* out) {
  reader.Object(key, [out](rd::FieldReader& p) {
    p.Int("coin", &out->coin, 0, kMostCurrency).Int("gem", &out->gem, 0, kMostCurrency);
    p.Int("video", &out->video, 1, kMostVideos);
    p.Finish();
  });
}

}  // namespace game
