#pragma once
// The stored form of one entry of the character map: the id and the very item the map holds.
#include <memory>
#include <string>

#include "game/core/character_db.h"

namespace game {

struct DictionaryCustom {
  std::string key;
  std::shared_ptr<CharacterDB> value;
};

}  // namespace game
