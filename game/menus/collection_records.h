#pragma once
// The profile record behind each kind of tile; null when the profile has none (no profile yet, a
// character id the profile lacks, a list shorter than the tiles).
#include <string_view>

#include "game/core/character_db.h"

namespace game {

CharacterDB* CharacterRecord(std::string_view id);
CharacterDB* WeaponRecord(int index);     // entry index of the weapon list
CharacterDB* WingRecord(int wingNumber);  // wing n is entry n - 1; 0 (no wing) has none

}  // namespace game
