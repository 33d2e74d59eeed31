#pragma once
// One unlockable item: a character (with its id), or a weapon or wing (known by list position).
#include <string>

namespace game {

struct CharacterDB {
  std::string id;
  int countVideo = 0;  // rewarded videos watched toward unlocking it
  bool isUnlock = false;

  CharacterDB() = default;
  CharacterDB(std::string characterId, bool unlocked) : id(std::move(characterId)), isUnlock(unlocked) {}
  explicit CharacterDB(bool unlocked) : isUnlock(unlocked) {}

  bool operator==(const CharacterDB&) const = default;
};

}  // namespace game
