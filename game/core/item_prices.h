#pragma once
// What unlocking one collection item costs, as the catalogue gives it: coins, gems, or a number
// of rewarded videos watched.
#include "engine/core/field_reader.h"

namespace game {

struct ItemPrices {
  int coin = 0, gem = 0, video = 1;
};

// Reads {"coin": C, "gem": G, "video": V} (each optional) at reader's key.
void ReadItemPrices(rd::FieldReader& reader, std::string_view key, ItemPrices* out);

}  // namespace game
