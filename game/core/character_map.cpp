/*
 * Finds characters by scanning the entries in insertion order.
 */
#include "game/core/character_map.h"

namespace game {

bool CharacterMap::Add(std::string id, std::shared_ptr<CharacterDB> item) {
  // Contains tests the item pointer, so an id counts as present only when its item is not null.
  if (Contains(id)) return false;
  entries_.emplace_back(std::move(id), std::move(item));
  return true;
}

std::shared_ptr<CharacterDB> CharacterMap::FindShared(std::string_view id) const {
  for (const auto& [key, item] : entries_)
    if (key == id) return item;
  return nullptr;
}

CharacterDB* CharacterMap::Find(std::string_view id) const { return FindShared(id).get(); }

}  // namespace game
